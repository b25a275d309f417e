/*
 * Registers two lessons whose gesture is a tap in place. Both get their flow from GestureTutorial,
 * and the second also exposes the hint renderer as a field.
 */
#include "scripting/tutorials/tap_tutorial_trigger.h"

#include "engine/content/type.h"
#include "scripting/hints/hint_renderer.h"

namespace Ruvek {

RUVEK_REGISTER(TapTutorialTrigger);
RUVEK_REGISTER(HintTapTutorialTrigger);

void TapTutorialTrigger::Describe(engine::Type<TapTutorialTrigger>& type) {
    type.Base<GestureTutorial>();
}

void HintTapTutorialTrigger::Describe(engine::Type<HintTapTutorialTrigger>& type) {
    type.Base<GestureTutorial>().Field("hintRenderer", &HintTapTutorialTrigger::hintRenderer);
}

}  // namespace Ruvek
