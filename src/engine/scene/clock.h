#pragma once

#include <optional>

namespace engine {

/// A moment on the player's calendar. Months and days count from 1.
struct Date {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

/// Time as the game sees it. Every reading holds still for a whole frame or physics step.
namespace Clock {

inline constexpr float kPhysicsStep = 0.02f;

/// Game time in seconds, which follows the time scale. Inside a physics step it is that step's time.
float Now();
/// The game time that this frame covers; `kPhysicsStep` inside a physics step.
float Delta();
/// `Delta` averaged over the last few frames, for steady motion that one long frame should not jolt.
float SmoothDelta();
/// Seconds since start-up, whatever the time scale.
float RealNow();
float RealDelta();
/// The game time of the latest physics step.
float PhysicsNow();
/// How far game time is past the latest physics step, as a fraction of a step.
float PhysicsFraction();
int Frame();

float Scale();
/// 0 freezes game time, from the next frame on.
void SetScale(float scale);

Date Today();
/// Pins the calendar; nothing gives it back to the system.
void SetToday(std::optional<Date> date);

/// For the frame loop: starts a frame that lasts `realSeconds`.
void BeginFrame(float realSeconds);
/// For the frame loop: enters the next physics step that is due, or leaves the last one and returns false.
bool NextPhysicsStep();

}  // namespace Clock
}  // namespace engine
