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

    engine::Ref<HintRenderer> hintRenderer;

private:
    void BeginGesture() override { TapGesture(); }
};

}  // namespace Ruvek
