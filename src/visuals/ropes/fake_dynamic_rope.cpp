/*
 * Fakes a hanging rope by steering one extra handle between two given ones. OnWake makes that
 * handle and threads the rope through all three; OnFrame then lets it trail after the sagging
 * midpoint.
 */
#include "visuals/ropes/fake_dynamic_rope.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "visuals/ropes/animated_rope.h"
#include "visuals/ropes/animated_rope_handle.h"

namespace Ruvek {
namespace {

constexpr float kSagPerGravity = 0.01f;
constexpr float kSettlingSeconds = 1;

}  // namespace

RUVEK_REGISTER(FakeDynamicRope);

void FakeDynamicRope::Describe(engine::Type<FakeDynamicRope>& type) {
    type.Field("startPoint", &FakeDynamicRope::startPoint)
        .Field("endPoint", &FakeDynamicRope::endPoint)
        .Field("gravity", &FakeDynamicRope::gravity)
        .Field("speed", &FakeDynamicRope::speed);
}

engine::Vec2 FakeDynamicRope::GetMidPointPosition() const {
    const engine::Vec2 between = (startPoint->GetNode().Position2D() + endPoint->GetNode().Position2D()) / 2.f;
    // With gravity (0, -10) and a `gravity` of 1, the middle rests 0.1 below the halfway point,
    // however long the rope is.
    return between + engine::Physics::Gravity() * gravity * kSagPerGravity;
}

void FakeDynamicRope::OnWake() {
    AnimatedRope& animatedRope = *Get<AnimatedRope>();
    midPoint = engine::Node::Create("MidPointHandle", GetNode())->Add<AnimatedRopeHandle>();
    // The order here is the order along the rope, and replacing the list calls for SetDirty.
    animatedRope._handles = {startPoint, midPoint, endPoint};
    animatedRope.SetDirty();
}

void FakeDynamicRope::OnEnable() {
    // Leftover speed would carry the middle away from the resting place it is put at here.
    velocity = {};
    midPoint->GetNode().SetPosition(engine::ToVec3(GetMidPointPosition()));
}

void FakeDynamicRope::OnFrame() {
    engine::Node& middle = midPoint->GetNode();
    const engine::Vec2 eased = engine::Damp(middle.Position2D(), GetMidPointPosition(), velocity, kSettlingSeconds,
                                            engine::Clock::Delta(), speed);
    // Only x and y lag behind; the depth is set halfway between the ends at once.
    const float depth = (startPoint->GetNode().Position().z + endPoint->GetNode().Position().z) / 2;
    midPointPlacer.Place(middle, engine::Vec3(eased, depth));
}

}  // namespace Ruvek
