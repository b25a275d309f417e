#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Brings the lasting services up once the logos are over.
class SplashScreenManager : public engine::Component {
public:
    static void Describe(engine::Type<SplashScreenManager>& type);

    void init();

    void OnWake() override;

    engine::List<engine::Ref<engine::Node>> objectsToActiveOnInit;
};

}  // namespace Ruvek
