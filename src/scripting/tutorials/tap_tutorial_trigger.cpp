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
    type.Base<GestureTutorial>()
        .Field("played", &HintTapTutorialTrigger::played)
        .Field("hintRenderer", &HintTapTutorialTrigger::hintRenderer)
        .Field("appleTVPrefab", &HintTapTutorialTrigger::appleTVPrefab)
        .Field("standalonePrefab", &HintTapTutorialTrigger::standalonePrefab)
        .Field("ps4ControllerPrefab", &HintTapTutorialTrigger::ps4ControllerPrefab)
        .Field("xb1ControllerPrefab", &HintTapTutorialTrigger::xb1ControllerPrefab)
        .Field("switchClasicGripControllerPrefab", &HintTapTutorialTrigger::switchClasicGripControllerPrefab)
        .Field("switchDualControllerGripPrefab", &HintTapTutorialTrigger::switchDualControllerGripPrefab)
        .Field("switchNXControllerPrefab", &HintTapTutorialTrigger::switchNXControllerPrefab)
        .Field("switchProControllerPrefab", &HintTapTutorialTrigger::switchProControllerPrefab);
}

}  // namespace Ruvek
