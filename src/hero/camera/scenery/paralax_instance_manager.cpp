/*
 * Clones the scenery prefab once, on waking, if its switch is on, and keeps no reference to the
 * clone.
 */
#include "hero/camera/scenery/paralax_instance_manager.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(ParalaxInstanceManager);

// All ten switches are registered although OnWake reads just one, so the others can be set but
// change nothing here.
void ParalaxInstanceManager::Describe(engine::Type<ParalaxInstanceManager>& type) {
    type.Field("enableOnAndroid", &ParalaxInstanceManager::enableOnAndroid)
        .Field("enableOnStandalone", &ParalaxInstanceManager::enableOnStandalone)
        .Field("enableOnIOS", &ParalaxInstanceManager::enableOnIOS)
        .Field("enableOnTvOS", &ParalaxInstanceManager::enableOnTvOS)
        .Field("enableOnSwitch", &ParalaxInstanceManager::enableOnSwitch)
        .Field("enableOnXBoxOne", &ParalaxInstanceManager::enableOnXBoxOne)
        .Field("enableOnPlayStation4", &ParalaxInstanceManager::enableOnPlayStation4)
        .Field("enableOnFacebook", &ParalaxInstanceManager::enableOnFacebook)
        .Field("enableOnPlayStationVita", &ParalaxInstanceManager::enableOnPlayStationVita)
        .Field("enableOnWindowsStore", &ParalaxInstanceManager::enableOnWindowsStore)
        .Field("sceneManagerParent", &ParalaxInstanceManager::sceneManagerParent)
        .Field("paralaxPrefab", &ParalaxInstanceManager::paralaxPrefab);
}

void ParalaxInstanceManager::OnWake() {
    // The switch is off by default, so scenery appears only where it has been turned on. The check
    // comes before the prefab is touched, so a disabled manager does not use it.
    if (!enableOnAndroid) return;
    // The parent decides only where the clone hangs in the tree; position and rotation are given
    // outright and do not follow this node.
    engine::Clone(paralaxPrefab, {.parent = sceneManagerParent ? *sceneManagerParent : GetNode(),
                                  .position = engine::Vec3(0),
                                  .rotation = engine::AboutZ(0)});
}

}  // namespace Ruvek
