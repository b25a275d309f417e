/*
 * Drives a platform along its track from `progress`. `Activate` sets the platform's override,
 * under which it takes its place from the track, and a routine that wakes once per physics step
 * writes `progress` to the track's iterator.
 */
#include "platforms/guided/spline_animation.h"

#include "engine/content/type.h"
#include "platforms/bounds/spline_movement_bounds.h"
#include "platforms/guided/bounded_platform.h"

namespace Ruvek {

RUVEK_REGISTER(SplineAnimation);

void SplineAnimation::Describe(engine::Type<SplineAnimation>& type) {
    type.Field("splineMovementBounds", &SplineAnimation::splineMovementBounds)
        .Field("boundedPlatform", &SplineAnimation::boundedPlatform)
        .Field("progress", &SplineAnimation::progress)
        .Operation("Activate", &SplineAnimation::Activate)
        .Operation("Deactivate", &SplineAnimation::Deactivate);
}

void SplineAnimation::Activate() {
    if (boundedPlatform) boundedPlatform->animationOverride = true;
}

void SplineAnimation::Deactivate() {
    if (boundedPlatform) boundedPlatform->animationOverride = false;
}

void SplineAnimation::OnEnable() {
    Activate();
    // The handle is kept for `OnDisable`, as the routine loops without an end.
    running = StartRoutine(RunLateFixedUpdate());
}

void SplineAnimation::OnDisable() {
    Deactivate();
    StopRoutine(running);
}

engine::Routine SplineAnimation::RunLateFixedUpdate() {
    while (true) {
        co_await engine::NextPhysicsStep();
        LateFixedUpdate();
    }
}

void SplineAnimation::LateFixedUpdate() {
    // The bounds can be without an iterator, and the step is then passed over.
    if (!boundedPlatform || !splineMovementBounds->hasIterator()) return;
    engine::SplineIterator& place = splineMovementBounds->iter();
    if (place.Progress() != progress) place.SetProgress(progress);
}

}  // namespace Ruvek
