/*
 * Keeps every running tween in one list and writes its value to the node each frame. Starting a
 * tween ends the earlier one of the same kind on that node. A motion is ended by emptying its
 * `node`, and the entry itself is erased only at the end of `AdvanceAll`, so indices stay valid
 * while callbacks start or stop tweens.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/base/static.h"
#include "engine/scene/node.h"

namespace engine::Tween {
namespace {

enum class Channel { WorldPosition, LocalPosition, LocalAngles };

struct Motion {
    Ref<Node> node;  // Empty once the motion is over.
    Channel channel = Channel::WorldPosition;
    Vec3 from;
    Vec3 to;
    float seconds = 0;
    TweenOptions options;
    float elapsed = 0;

    // Splits the channels into two kinds. World and local moves count as the same one and replace
    // each other.
    bool IsTurn() const { return channel == Channel::LocalAngles; }
    bool IsOver() const { return !node || !options.owner; }
};

Static<std::vector<Motion>> motions;

void Start(Motion motion) {
    // `IsOver` takes an empty owner for a destroyed one, so without this a tween given no owner
    // would end at once.
    if (!motion.options.owner) motion.options.owner = motion.node;
    for (Motion& other : *motions) {
        if (other.node == motion.node && other.IsTurn() == motion.IsTurn()) other.node = {};
    }
    motions->push_back(std::move(motion));
}

Vec3 ValueOf(const Motion& motion) {
    const Curve& easing = motion.options.easing;
    // A duration of 0 goes straight to 1 and is never divided by.
    const float t = motion.elapsed < motion.seconds ? motion.elapsed / motion.seconds : 1;
    // The default eases out: at half the time, 0.5 * 1.5 = 0.75 of the way is done.
    const float share = easing.Empty() ? t * (2 - t) : easing.At(t);
    // Gives the exact target on arrival, without the rounding of a mix.
    return share == 1 ? motion.to : Mix(motion.from, motion.to, share);
}

void Write(Node& node, Channel channel, Vec3 value) {
    switch (channel) {
        case Channel::WorldPosition: return node.SetPosition(value);
        case Channel::LocalPosition: return node.SetLocalPosition(value);
        case Channel::LocalAngles: return node.SetLocalAngles(value);
    }
}

void Advance(Motion& motion, float seconds) {
    if (motion.IsOver()) return;
    motion.elapsed += seconds;
    // Written before the test for the end, so that the final value reaches the node before
    // `onDone` runs.
    Write(*motion.node, motion.channel, ValueOf(motion));
    if (motion.elapsed < motion.seconds) return;

    // The callback may start other tweens, which would move `motion` in memory.
    const TweenOptions options = std::move(motion.options);
    // Ended before the callback, so a tween that it starts on the same node finds this one already
    // over.
    motion.node = {};
    if (options.onDone) Guarded(options.owner.Target(), options.onDone);
}

}  // namespace

void MoveTo(Node& node, Vec3 worldPosition, float seconds, TweenOptions options) {
    Start({node, Channel::WorldPosition, node.Position(), worldPosition, seconds, std::move(options)});
}

void MoveLocalTo(Node& node, Vec3 localPosition, float seconds, TweenOptions options) {
    Start({node, Channel::LocalPosition, node.LocalPosition(), localPosition, seconds, std::move(options)});
}

void TurnTo(Node& node, Vec3 localAngles, float seconds, TweenOptions options) {
    Vec3 from;
    for (int axis = 0; axis < 3; ++axis) {
        // The start is shifted by whole turns, not the target: from 350 to 10 it runs from -10 to
        // 10, and the node ends on the angles asked for.
        from[axis] = localAngles[axis] - AngleDifference(node.LocalAngles()[axis], localAngles[axis]);
    }
    Start({node, Channel::LocalAngles, from, localAngles, seconds, std::move(options)});
}

void TurnBy(Node& node, Vec3 angles, float seconds, TweenOptions options) {
    // The sum is not wrapped, so 720 makes two full turns.
    Start({node, Channel::LocalAngles, node.LocalAngles(), node.LocalAngles() + angles, seconds, std::move(options)});
}

void Stop(const Node& node) {
    for (Motion& motion : *motions) {
        if (motion.node == &node) motion.node = {};
    }
}

void AdvanceAll(float seconds) {
    // Those that a callback starts wait for the next frame.
    const std::size_t count = motions->size();
    // Indexed afresh each time, because a callback can make the vector grow and move.
    for (std::size_t i = 0; i < count; ++i) Advance((*motions)[i], seconds);
    std::erase_if(*motions, [](const Motion& motion) { return motion.IsOver(); });
}

}  // namespace engine::Tween
