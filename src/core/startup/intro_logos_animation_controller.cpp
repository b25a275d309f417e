/*
 * Clears the animator's edition flags on waking, sets the worldwide one on start, and leaves
 * through onEnd, which starts the game up before it shows the main screen.
 */
#include "core/startup/intro_logos_animation_controller.h"

#include "core/startup/quality_settings_manager.h"
#include "core/startup/splash_screen_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

RUVEK_REGISTER(IntroLogosAnimationController);

void IntroLogosAnimationController::Describe(engine::Type<IntroLogosAnimationController>& type) {
    type.Field("m_Animator", &IntroLogosAnimationController::m_Animator)
        .Field("m_InitManager", &IntroLogosAnimationController::m_InitManager)
        .Operation("onEnd", &IntroLogosAnimationController::onEnd);
}

void IntroLogosAnimationController::OnWake() {
    // Once the quality manager exists, start-up has been through here before, so the logos are
    // skipped.
    if (QualitySettingsManager::WasInited()) return onEnd();
    for (const char* edition : {"chinese", "english", "worldwide", "kelpmoor", "console"})
        m_Animator->SetFlag(edition, false);
}

void IntroLogosAnimationController::OnStart() {
    m_Animator->SetFlag("worldwide", true);
}

void IntroLogosAnimationController::onEnd() {
    // Both OnWake and the animation can lead here; only the first call has an effect.
    if (std::exchange(m_WasDone, true)) return;
    m_InitManager->init();
    CanvasSwitcher::instance()->showScreenNow("MAIN", true);
}

}  // namespace Ruvek
