#include "engine/scene/clock.h"

#include <algorithm>
#include <ctime>

#include "engine/base/static.h"

namespace engine::Clock {
namespace {

// After a long stall the game loses time, so that catching up cannot stall it again.
constexpr float kLongestFrame = 0.25f;
// Lets a step be due when the frame times add up to it but for their rounding.
constexpr double kRoundingSlack = 1e-6;
// The weight of each new frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

struct State {
    double now = 0;
    double realNow = 0;
    double physicsNow = 0;
    float delta = 0;
    float smoothDelta = 0;
    float realDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inPhysicsStep = false;
    std::optional<Date> today;
};
Static<State> state;

}  // namespace

float Now() {
    return static_cast<float>(state->inPhysicsStep ? state->physicsNow : state->now);
}
float Delta() {
    return state->inPhysicsStep ? kPhysicsStep : state->delta;
}
float SmoothDelta() {
    if (state->inPhysicsStep) return kPhysicsStep;
    // A pause stops it at once, and the average waits for the game to go on.
    return state->delta == 0 ? 0 : state->smoothDelta;
}
float RealNow() {
    return static_cast<float>(state->realNow);
}
float RealDelta() {
    return state->realDelta;
}
float PhysicsNow() {
    return static_cast<float>(state->physicsNow);
}
float PhysicsFraction() {
    return std::clamp(static_cast<float>(state->now - state->physicsNow) / kPhysicsStep, 0.f, 1.f);
}
int Frame() {
    return state->frame;
}
float Scale() {
    return state->scale;
}
void SetScale(float scale) {
    state->scale = std::max(0.f, scale);
}

Date Today() {
    if (state->today) return *state->today;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void SetToday(std::optional<Date> date) {
    state->today = date;
}

void BeginFrame(float realSeconds) {
    ++state->frame;
    state->realNow += realSeconds;
    state->realDelta = std::min(realSeconds, kLongestFrame);
    state->delta = state->realDelta * state->scale;
    if (state->delta > 0) {
        state->smoothDelta = state->smoothDelta == 0
                                 ? state->delta
                                 : state->smoothDelta + (state->delta - state->smoothDelta) * kSmoothing;
    }
    state->now += state->delta;
}

bool NextPhysicsStep() {
    state->inPhysicsStep = state->physicsNow + kPhysicsStep <= state->now + kRoundingSlack;
    if (state->inPhysicsStep) state->physicsNow += kPhysicsStep;
    return state->inPhysicsStep;
}

}  // namespace engine::Clock
