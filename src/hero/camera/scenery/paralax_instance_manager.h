#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Brings in a level's parallax scenery, in the editions that can afford it.
class ParalaxInstanceManager : public engine::Component {
public:
    static void Describe(engine::Type<ParalaxInstanceManager>& type);

    void OnWake() override;

    /// This edition goes by this switch on every platform. The others are for other editions.
    bool enableOnAndroid = false;
    bool enableOnStandalone = true;
    bool enableOnIOS = false;
    bool enableOnTvOS = false;
    bool enableOnSwitch = false;
    bool enableOnXBoxOne = false;
    bool enableOnPlayStation4 = false;
    bool enableOnFacebook = false;
    bool enableOnPlayStationVita = false;
    bool enableOnWindowsStore = false;

    /// Without one, the scenery goes under this node. It lies at the world's origin either way.
    engine::Ref<engine::Node> sceneManagerParent;
    engine::Ref<engine::Node> paralaxPrefab;
};

}  // namespace Ruvek
