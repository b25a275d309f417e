#pragma once

#include <string>
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {
class Focusable;
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

class RemapRow;
class ScreenControl;

/// The words of the remapping screen in one language.
class RemapTexts : public engine::Asset {
public:
    static void Describe(engine::Type<RemapTexts>& type);

    /// In the order of the screen's `labels`, and of its `rows`.
    engine::List<std::string> labels;
    engine::List<std::string> actions;
    std::string pressKey;
    std::string pressButton;
};

/// Lets the player choose the controls of play. Those of the menus are fixed, so there is always a way back here.
class RemapScreen : public engine::Component {
public:
    static void Describe(engine::Type<RemapScreen>& type);

    void SetTexts(RemapTexts& newTexts);
    void RestoreDefaults();

    void OnWake() override;
    void OnStart() override { ShowControls(); }

    engine::Ref<ScreenControl> screen;
    engine::Ref<RemapTexts> texts;
    engine::List<engine::Ref<engine::TextBox>> labels;
    engine::List<engine::Ref<RemapRow>> rows;
    /// Authored inactive. It holds the focus while a control is awaited, so that pressing one does nothing else.
    engine::Ref<engine::Focusable> prompt;
    engine::Ref<engine::TextBox> promptAction;
    engine::Ref<engine::TextBox> promptText;
    /// Real seconds until it stops waiting.
    float patience = 5;

private:
    engine::Routine Ask(engine::Ref<RemapRow> row, bool onPad);
    engine::Routine AwaitControl(engine::Ref<RemapRow> row, bool onPad);
    void ShowControls();
};

}  // namespace Ruvek
