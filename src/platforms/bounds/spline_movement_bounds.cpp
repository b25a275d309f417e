/*
 * Slides a single remembered place along a spline and raises events when it reaches or leaves an
 * end. Drags and free motions become a signed distance through Along, Iterate applies it and
 * checks both ends, and Place reads the resulting position. The iterator holds that place between
 * calls, so callers influence it by differences, not by the positions they pass in.
 */
#include "platforms/bounds/spline_movement_bounds.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline.h"

namespace Ruvek {
namespace {

using engine::Vec2;

/// The place stays this far from either end.
constexpr float kEndMargin = 0.01f;
/// How far it must come back to have left the end.
constexpr float kLeavingDistance = 0.1f;

}  // namespace

RUVEK_REGISTER(SplineMovementBounds);

void SplineMovementBounds::Describe(engine::Type<SplineMovementBounds>& type) {
    type.Base<AbstractMovementBounds>()
        .Field("spline", &SplineMovementBounds::spline)
        .Field("dragSpeed", &SplineMovementBounds::dragSpeed)
        .Field("moveToStartOnAwake", &SplineMovementBounds::moveToStartOnAwake)
        .Field("moveToStartOnStart", &SplineMovementBounds::moveToStartOnStart)
        .Field("ignorePresetup", &SplineMovementBounds::ignorePresetup)
        .Field("endReachedPercent", &SplineMovementBounds::endReachedPercent)
        .Field("blockWhenEndReached", &SplineMovementBounds::blockWhenEndReached)
        .Field("blocked", &SplineMovementBounds::blocked)
        .Field("onEndReached", &SplineMovementBounds::onEndReached)
        .Field("onStartReached", &SplineMovementBounds::onStartReached)
        .Field("onEndLeft", &SplineMovementBounds::onEndLeft)
        .Field("onStartLeft", &SplineMovementBounds::onStartLeft)
        .Operation("MovePoint", engine::Overload<float>(&SplineMovementBounds::MovePoint))
        .Operation("block", &SplineMovementBounds::block)
        .Operation("unblock", &SplineMovementBounds::unblock)
        .Operation("setBlockWhenEndReached", &SplineMovementBounds::setBlockWhenEndReached);
}

Vec2 SplineMovementBounds::StartPosition(Vec2 /*position*/) {
    iter().Advance(kEndMargin);
    return Place();
}

Vec2 SplineMovementBounds::MovePoint(Vec2 from, Vec2 to) {
    // On a tangent of (1,0) a drag of (3,4) counts as 3, which `dragSpeed` 0.4 turns into 1.2.
    // While blocked, the old place is the answer.
    if (!blocked) Iterate(Along(to - from) * dragSpeed);
    return Place();
}

Vec2 SplineMovementBounds::MovePoint(float percent) {
    iter().SetProgress(percent);
    return Place();
}

Vec2 SplineMovementBounds::Advance(Vec2 velocity, Vec2 /*lastPosition*/) {
    const float along = Along(velocity);
    // Here (3,4) on the same tangent slides the full 5; only a motion square to the track moves
    // nothing.
    if (!blocked && along != 0) Iterate(engine::Sign(along) * engine::Length(velocity));
    return Place();
}

engine::SplineIterator& SplineMovementBounds::iter() {
    if (!_iter) _iter = engine::SplineIterator(*spline);
    return _iter;
}

void SplineMovementBounds::OnWake() {
    if (moveToStartOnAwake) MoveToStart();
}

void SplineMovementBounds::OnStart() {
    if (moveToStartOnStart) MoveToStart();
}

void SplineMovementBounds::MoveToStart() {
    iter().SetProgress(0);
    // Set by hand, so that arriving here raises no event but the next leaving can.
    startReached = true;
}

void SplineMovementBounds::Iterate(float distance) {
    iter().Advance(distance);
    const float length = _iter.Length();
    // Leaving needs more way back than reaching, or small motions at the end would raise events in
    // turn. With length 10 and `endReachedPercent` 1 the end is reached at 9.99 and left below
    // 9.9.
    if (_iter.Offset() < (length - kLeavingDistance) * endReachedPercent && std::exchange(endReached, false)) {
        onEndLeft();
    }

    const bool atStart = _iter.Progress() == 0;
    // The first slide uses up `ignorePresetup` and leaves `startReached` set, so the event can
    // still come with the second slide.
    if (!std::exchange(ignorePresetup, false) && !atStart && std::exchange(startReached, false)) onStartLeft();

    if (atStart) {
        ReachStart();
    } else if (_iter.Offset() >= (length - kEndMargin) * endReachedPercent) {
        ReachEnd();
    }
}

void SplineMovementBounds::ReachStart() {
    _iter.SetOffset(kEndMargin);
    if (!std::exchange(startReached, true)) onStartReached();
}

void SplineMovementBounds::ReachEnd() {
    if (!std::exchange(endReached, true)) {
        // Blocking comes before the event, so a listener that calls unblock has the last word. The
        // place is set to the end only after the listeners have run.
        if (blockWhenEndReached) block();
        onEndReached();
    }
    _iter.SetOffset(_iter.Length() - kEndMargin);
}

float SplineMovementBounds::Along(Vec2 motion) {
    return engine::Dot(motion, engine::Normalized(Vec2(iter().Tangent())));
}

}  // namespace Ruvek
