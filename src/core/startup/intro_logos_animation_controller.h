#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Ruvek {

class SplashScreenManager;

/// Plays this edition's logos, then starts the game up and shows the main menu. A second time it skips the logos.
class IntroLogosAnimationController : public engine::Component {
public:
    static void Describe(engine::Type<IntroLogosAnimationController>& type);

    /// The logos' animation calls this at its end.
    void onEnd();

    void OnWake() override;
    void OnStart() override;

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<SplashScreenManager> m_InitManager;

private:
    bool m_WasDone = false;
};

}  // namespace Ruvek
