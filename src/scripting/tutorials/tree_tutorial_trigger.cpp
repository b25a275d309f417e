/*
 * Runs the tree lesson: BeginGesture prompts and starts the tapping, and OnFrame watches the tree
 * each frame and finishes the lesson once it is completed.
 */
#include "scripting/tutorials/tree_tutorial_trigger.h"

#include "engine/content/type.h"
#include "scripting/tappable/falling_tree.h"
#include "scripting/triggers/collision_trigger.h"

namespace Ruvek {

RUVEK_REGISTER(TreeTutorialTrigger);

void TreeTutorialTrigger::Describe(engine::Type<TreeTutorialTrigger>& type) {
    type.Base<GestureTutorial>()
        .Field("trigger", &TreeTutorialTrigger::trigger)
        .Field("tree", &TreeTutorialTrigger::tree);
}

void TreeTutorialTrigger::BeginGesture() {
    PromptPad();
    TapGesture();
}

void TreeTutorialTrigger::EndGesture() {
    // A gesture that ends in any other state leaves the zone enabled, so the lesson can start
    // again.
    if (state == PuzzleState::FINISHED && trigger) trigger->SetEnabled(false);
}

void TreeTutorialTrigger::OnFrame() {
    if (tree && tree->completed) {
        ChangeStateFinished();
    } else if (state == PuzzleState::START) {
        PlayAnimation("chopTree");
    }
}

}  // namespace Ruvek
