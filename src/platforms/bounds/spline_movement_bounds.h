#pragma once

#include "engine/math/splines/spline_iterator.h"
#include "platforms/bounds/abstract_movement_bounds.h"

namespace Ruvek {

/// A track along which one thing slides. It keeps that thing's place, and tells when it comes to an end or leaves one.
class SplineMovementBounds : public AbstractMovementBounds {
public:
    static void Describe(engine::Type<SplineMovementBounds>& type);

    /// Ignores `position`; each call moves the place on by a hair.
    engine::Vec2 StartPosition(engine::Vec2 position) override;
    /// Slides by the part of the drag that runs along the track, times `dragSpeed`.
    engine::Vec2 MovePoint(engine::Vec2 from, engine::Vec2 to) override;
    /// Jumps to that fraction of the length, without events.
    engine::Vec2 MovePoint(float percent);
    /// Slides by the whole length of `velocity`, the way it leans.
    engine::Vec2 Advance(engine::Vec2 velocity, engine::Vec2 lastPosition) override;
    bool OverlapPoint(engine::Vec2 /*point*/) const override { return false; }

    void block() { blocked = true; }
    void unblock() { blocked = false; }
    void setBlockWhenEndReached(bool value) { blockWhenEndReached = value; }

    /// The place on the track, made on first use.
    engine::SplineIterator& iter();
    bool hasIterator() const { return static_cast<bool>(_iter); }

    engine::Ref<engine::Spline> spline;
    float dragSpeed = 0.4f;
    bool moveToStartOnAwake = false;
    bool moveToStartOnStart = false;
    /// The first slide does not count as leaving the start.
    bool ignorePresetup = false;
    /// From this fraction on, the thing jumps to the end.
    float endReachedPercent = 1;
    bool blockWhenEndReached = false;
    bool blocked = false;
    bool endReached = false;
    bool startReached = false;

    engine::Event<> onEndReached;
    engine::Event<> onStartReached;
    engine::Event<> onEndLeft;
    engine::Event<> onStartLeft;

private:
    void OnWake() override;
    void OnStart() override;

    void MoveToStart();
    void Iterate(float distance);
    void ReachStart();
    void ReachEnd();
    /// The part of `motion` that runs along the track here.
    float Along(engine::Vec2 motion);
    engine::Vec2 Place() { return engine::Vec2(iter().Position()); }

    engine::SplineIterator _iter;
};

}  // namespace Ruvek
