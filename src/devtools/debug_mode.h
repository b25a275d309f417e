#pragma once

#include "engine/math/scalar.h"
#include "engine/scene/component.h"

namespace engine {
class TextBox;
}

namespace Ruvek {

/// A quick run of taps on its button switches the debug mode on, until the game is quit.
class ButtonDebugMode : public engine::Component {
public:
    static void Describe(engine::Type<ButtonDebugMode>& type);

    /// With the defaults of the build.
    ButtonDebugMode();

    void Click();

    /// The tap that begins a run does not count.
    float tapCount;
    /// A gap of this many real seconds begins a new run.
    float tapDuration;

private:
    static engine::Routine DebugMode();

    float lastTime = -engine::kInfinity;
    int lastTapCount = 0;
};

/// Shows `debugRoot` in debug mode only, and names the level and the checkpoint in `debugLabel`.
class CanvasDebugUI : public engine::Component {
public:
    static void Describe(engine::Type<CanvasDebugUI>& type);

    void OnFrame() override;

    engine::Ref<engine::TextBox> debugLabel;
    engine::Ref<engine::Node> debugRoot;
};

/// For buttons that mark every checkpoint as reached, and save that. They work outside the debug mode too.
class UnlockCheckpointsMenu : public engine::Component {
public:
    static void Describe(engine::Type<UnlockCheckpointsMenu>& type);

    void Unlock();
    /// Also lists the hidden levels from now on.
    void UnlockHiddenLevels();

private:
    static engine::Routine UnlockCoroutine();
    static engine::Routine UnlockHiddenLevelsCoroutine();
};

}  // namespace Ruvek
