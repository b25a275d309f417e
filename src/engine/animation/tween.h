#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"

namespace engine {

class Node;

struct TweenOptions {
    /// From time 0..1 to the share of the way. Without keys, the motion starts fast and slows to rest.
    Curve easing;
    /// The tween ends with this object, as it does with its node.
    RefBase owner;
    /// Called on arrival; not when the tween is stopped or replaced.
    std::function<void()> onDone;
};

/// Carries nodes to a position or rotation over some seconds of game time, active or not.
/// A node has one move and one turn at a time: a new one takes over from where the node is.
namespace Tween {

void MoveTo(Node& node, Vec3 worldPosition, float seconds, TweenOptions options = {});
void MoveLocalTo(Node& node, Vec3 localPosition, float seconds, TweenOptions options = {});

/// Each of the three local angles goes the shorter way round.
void TurnTo(Node& node, Vec3 localAngles, float seconds, TweenOptions options = {});

/// Adds to the local angles; whole turns are really made.
void TurnBy(Node& node, Vec3 angles, float seconds, TweenOptions options = {});

/// Leaves the node where it is.
void Stop(const Node& node);

/// For the frame loop.
void AdvanceAll(float seconds);

}  // namespace Tween
}  // namespace engine
