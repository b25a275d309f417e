/*
 * Small readouts for watching a running game. `FPSHUD` gathers one rate per frame and, when its
 * countdown ends, shows their mean and starts over. `ComponentInfoDebug` keeps no state and writes
 * two lines at each gui call.
 */
#include "devtools/readouts.h"

#include "core/utils/text_utils.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/screen_text.h"
#include "engine/scene/clock.h"

namespace Ruvek {
namespace {

engine::Color ColorOfRate(float framesPerSecond) {
    constexpr float kUnplayableBelow = 10;
    constexpr float kChoppyBelow = 20;
    constexpr engine::Color kRed{1, 0, 0};
    constexpr engine::Color kYellow{1, 1, 0};
    constexpr engine::Color kGreen{0, 1, 0};
    // The limits belong to the better colour: exactly 10 is yellow and exactly 20 is green.
    if (framesPerSecond < kUnplayableBelow) return kRed;
    return framesPerSecond < kChoppyBelow ? kYellow : kGreen;
}

}  // namespace

RUVEK_REGISTER(FPSHUD);
RUVEK_REGISTER(ComponentInfoDebug);
RUVEK_REGISTER(DebugLayerMask);

void FPSHUD::Describe(engine::Type<FPSHUD>& type) {
    type.Field("updateInterval", &FPSHUD::updateInterval);
}

void FPSHUD::OnStart() {
    timeleft = updateInterval;
    if (Get<engine::ScreenText>()) return;
    engine::Log::Info("UtilityFramesPerSecond needs a GUIText component!");
    // Switching itself off here is what lets `OnFrame` use the text without a check.
    SetEnabled(false);
}

void FPSHUD::OnFrame() {
    const float delta = engine::Clock::Delta();
    // During a pause delta is 0, and the division below must not see it. Leaving here also keeps
    // the sum, the count and the countdown as they are.
    if (delta == 0) return;
    timeleft -= delta;
    // Delta is in game time, so the scale is divided out to get the real rate: at half speed and
    // 60 frames a second, delta is 1/120 and 0.5 / (1/120) is 60.
    accum += engine::Clock::Scale() / delta;
    ++frames;
    if (timeleft > 0) return;

    // The mean of the single rates, not frames over time: frames of 10 and 30 ms give (100 + 33.3)
    // / 2 = 66.7, not 50. `frames` is at least 1 here, since it was just raised.
    const float average = std::exchange(accum, 0) / std::exchange(frames, 0);
    engine::ScreenText& display = *Get<engine::ScreenText>();
    display.text = fmt::format("{:.2f} FPS", average);
    display.color = ColorOfRate(average);
    timeleft = updateInterval;
}

void ComponentInfoDebug::Describe(engine::Type<ComponentInfoDebug>& type) {
    type.Field("m_Object", &ComponentInfoDebug::m_Object);
}

void ComponentInfoDebug::OnGui() {
    const engine::Node& watched = m_Object->GetNode();
    const engine::Vec3 place = watched.Position();
    engine::Gui::Line(fmt::format("Position = ({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z));
    engine::Gui::Line(fmt::format("IsActive = {}", TrueOrFalse(watched.IsActive())));
}

void DebugLayerMask::Describe(engine::Type<DebugLayerMask>& type) {
    type.Field("layerMaskIndex", &DebugLayerMask::layerMaskIndex);
}

}  // namespace Ruvek
