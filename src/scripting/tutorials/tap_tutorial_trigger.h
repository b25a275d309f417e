#pragma once

#include "scripting/tutorials/gesture_tutorial.h"

namespace Ruvek {

class HintRenderer;

/// The hand taps in place until the scene says that the player has.
class TapTutorialTrigger : public GestureTutorial {
public:
    static void Describe(engine::Type<TapTutorialTrigger>& type);

    /// It is the same on every device, so it does not listen for a change.
    void OnEnable() override {}

private:
    void BeginGesture() override { TapGesture(); }
};

/// The same for a hint's balloon.
class HintTapTutorialTrigger : public GestureTutorial {
public:
    static void Describe(engine::Type<HintTapTutorialTrigger>& type);

    /// Nothing reads it.
    bool played = false;
    engine::Ref<HintRenderer> hintRenderer;

    // The prompts of other editions. Like `gamepadPrefab`, no state of this tutorial shows them.
    engine::Ref<engine::Node> appleTVPrefab;
    engine::Ref<engine::Node> standalonePrefab;
    engine::Ref<engine::Node> ps4ControllerPrefab;
    engine::Ref<engine::Node> xb1ControllerPrefab;
    engine::Ref<engine::Node> switchClasicGripControllerPrefab;
    engine::Ref<engine::Node> switchDualControllerGripPrefab;
    engine::Ref<engine::Node> switchNXControllerPrefab;
    engine::Ref<engine::Node> switchProControllerPrefab;

private:
    void BeginGesture() override { TapGesture(); }
};

}  // namespace Ruvek
