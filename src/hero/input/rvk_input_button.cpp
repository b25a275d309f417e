/*
 * Tracks whether a finger holds an on-screen button, including a finger that was pressed elsewhere
 * and slid onto it. Presses and releases on these buttons change one shared count, and a button
 * entered while that count is above zero takes itself as held. The frame step clears the count and
 * the button's own flag once no touch is left, then moves the tutorial highlight towards its
 * target.
 */
#include "hero/input/rvk_input_button.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/visuals/visual.h"
#include "scripting/tutorials/tutorial_trigger.h"

namespace Ruvek {
namespace {

constexpr float kHighlightRate = 5;

}  // namespace

RUVEK_REGISTER(RVKInputButton);

void RVKInputButton::Describe(engine::Type<RVKInputButton>& type) {
    type.Base<PushButton>().Field("inverseGraphics", &RVKInputButton::inverseGraphics);
}

void RVKInputButton::OnPointerDown(const engine::Pointer& pointer) {
    PushButton::OnPointerDown(pointer);
    ++*holdingInputs;
    holdingInput = true;
    OnPointerDownHandler(pointer);
}

void RVKInputButton::OnPointerUp(const engine::Pointer& pointer) {
    PushButton::OnPointerUp(pointer);
    --*holdingInputs;
    holdingInput = false;
    OnPointerUpHandler(pointer);
}

void RVKInputButton::OnPointerEnter(const engine::Pointer& pointer) {
    PushButton::OnPointerEnter(pointer);
    // When a thumb presses one button and slides to the next, the count stays at 1, so this one
    // becomes held without a press of its own and `OnPointerDownHandler` stays silent.
    if (*holdingInputs > 0) holdingInput = true;
}

void RVKInputButton::OnPointerExit(const engine::Pointer& pointer) {
    PushButton::OnPointerExit(pointer);
    if (*holdingInputs > 0) holdingInput = false;
}

void RVKInputButton::OnEnable() {
    if (inverseGraphics) inverseGraphics->color = engine::kWhite.WithAlpha(0);
    PushButton::OnEnable();
    // The count is static, so this resets it for the other buttons too.
    holdingInputs = 0;
}

void RVKInputButton::OnFrame() {
    // A button that a thumb slid onto never hears of the release.
    if (engine::Input::Touches().empty()) {
        holdingInputs = 0;
        holdingInput = false;
    }
    if (!inverseGraphics) return;
    const engine::Color target = engine::kWhite.WithAlpha(interactable && *TutorialTrigger::tutorialMode ? 1 : 0);
    // Covers a share of the remaining gap: a frame of 0.02 seconds gives 0.02 * 5 = 0.1 of the
    // way. Real time keeps the fade going while the game clock stands still.
    inverseGraphics->color = engine::Lerp(inverseGraphics->color, target, engine::Clock::RealDelta() * kHighlightRate);
}

void RVKInputButton::OnDisable() {
    PushButton::OnDisable();
    holdingInputs = 0;
    // Otherwise a button that is hidden under a finger would go on walking the dog.
    holdingInput = false;
}

}  // namespace Ruvek
