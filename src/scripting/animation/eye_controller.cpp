/*
 * Each late frame turns the pupil towards the player, then runs two timers of the same kind, one
 * for the blink and one for the brow. Both go through `Advance`, which counts a pause and then an
 * act, and both are stretched by the same `randomOffset`. Without a player at the start, none of
 * this runs.
 */
#include "scripting/animation/eye_controller.h"

#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

constexpr float kOffsetShare = 0.1f;

}  // namespace

RUVEK_REGISTER(EyeController);

void EyeController::Describe(engine::Type<EyeController>& type) {
    type.Field("eyeGraphics", &EyeController::eyeGraphics)
        .Field("blinkGraphics", &EyeController::blinkGraphics)
        .Field("pupilGraphics", &EyeController::pupilGraphics)
        .Field("eyebrowGraphics", &EyeController::eyebrowGraphics)
        .Field("areaRadius", &EyeController::areaRadius)
        .Field("pupilMoveRadius", &EyeController::pupilMoveRadius)
        .Field("blinkInterval", &EyeController::blinkInterval)
        .Field("blinkDuration", &EyeController::blinkDuration)
        .Field("eyeBrowWiggleInterval", &EyeController::eyeBrowWiggleInterval)
        .Field("eyeBrowWiggleScale", &EyeController::eyeBrowWiggleScale)
        .Field("eyeBrowWiggleDuration", &EyeController::eyeBrowWiggleDuration)
        .Field("eyeOpen", &EyeController::eyeOpen)
        .Field("randomOffset", &EyeController::randomOffset)
        .Operation("Blink", &EyeController::Blink);
}

void EyeController::Blink() {
    // The pause counts as served up to `blinkInterval`, so only the part added by `randomOffset`
    // is left to wait. `acted` returns to 0, so a blink under way starts over.
    blink = {.paused = blinkInterval};
}

void EyeController::OnStart() {
    if (const auto hero = SceneManager::GetPlayer()) characterTransform = hero->GetNode();
    // Adds to the value set on the component: 0.2 ends up between 0.2 and 0.3.
    randomOffset += engine::Random::Fraction() * kOffsetShare;
}

void EyeController::OnLateFrame() {
    if (!characterTransform) return;
    if (!eyeOpen) {
        // Clearing both timers makes an eye that opens again begin with a full pause.
        blink = wiggle = {};
        return ShowOpen(false);
    }
    const engine::Vec2 toDog = characterTransform->Position2D() - eyeGraphics->Position2D();
    // With the default radii, a player 1.5 away moves the pupil 0.125 from its centre; from 3 on
    // it stays at 0.25.
    pupilGraphics->SetLocalPosition(engine::Normalized(toDog) * pupilMoveRadius *
                                    engine::Clamp01(engine::Length(toDog) / areaRadius));
    ShowOpen(!Advance(blink, blinkInterval, blinkDuration));

    if (eyebrowGraphics && Advance(wiggle, eyeBrowWiggleInterval, eyeBrowWiggleDuration)) {
        // One full sine wave per wiggle. With the defaults the brow peaks at 0.025 after a quarter
        // of the 0.25 seconds, and passes its rest height halfway.
        const float height = std::sin(2 * engine::kPi * wiggle.acted / eyeBrowWiggleDuration) * eyeBrowWiggleScale;
        eyebrowGraphics->SetLocalPosition(engine::Vec2(0, height));
    }
}

bool EyeController::Advance(Habit& habit, float interval, float duration) const {
    // A call does one of three things: lengthen the pause, lengthen the act, or clear both for the
    // next round. The offset also speeds the pause up a little on each call, so its length depends
    // on the frame rate.
    if (habit.paused < interval + randomOffset) {
        habit.paused += engine::Clock::Delta() + randomOffset * kOffsetShare;
        return false;
    }
    if (habit.acted < duration) {
        habit.acted += engine::Clock::Delta();
        return true;
    }
    habit = {};
    return false;
}

void EyeController::ShowOpen(bool open) const {
    eyeGraphics->SetActive(open);
    pupilGraphics->SetActive(open);
    blinkGraphics->SetActive(!open);
}

}  // namespace Ruvek
