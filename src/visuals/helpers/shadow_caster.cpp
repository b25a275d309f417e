/*
 * Makes a copy of the shadow on waking. Late in each frame it casts a ray along gravity and lays
 * the copy where the ray hits. Lay works only on its arguments, so it can also serve a blob and a
 * hit that come from elsewhere.
 */
#include "visuals/helpers/shadow_caster.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "engine/render/drawer.h"

namespace Ruvek {
namespace {

constexpr float kSteepestGround = 72;
constexpr float kStraightUp = 90;

}  // namespace

RUVEK_REGISTER(ShadowCaster);

void ShadowCaster::Describe(engine::Type<ShadowCaster>& type) {
    type.Field("platformMask", &ShadowCaster::platformMask)
        .Field("shadowPrefab", &ShadowCaster::shadowPrefab)
        .Field("maxDistance", &ShadowCaster::maxDistance);
}

void ShadowCaster::OnWake() {
    shadow = engine::Clone(shadowPrefab, {GetNode(), GetNode().Position(), GetNode().Rotation()});
}

void ShadowCaster::OnLateFrame() {
    const engine::Vec2 down = engine::Normalized(engine::Physics::Gravity());
    const engine::Hit ground = engine::Physics::CastRay(GetNode().Position2D(), down, maxDistance, platformMask);
    Lay(*shadow, GetNode().Position(), ground, maxDistance);
}

void ShadowCaster::Lay(engine::Drawer& blob, engine::Vec3 caster, const engine::Hit& ground, float maxDistance) {
    blob.SetEnabled(static_cast<bool>(ground));
    if (!ground) return;
    // Level ground has its normal at 90 degrees and gives a tilt of 0; a normal at 120 turns the
    // blob by 30.
    const float tilt = engine::AngleOf(ground.normal) - kStraightUp;
    if (std::abs(tilt) > kSteepestGround) return;

    // One at the caster and zero at `maxDistance`: ground 0.25 away with a reach of 1 gives 0.75,
    // used for both the scale and the alpha.
    const float nearness =
        1 - engine::InverseLerp(0, maxDistance, engine::Distance(engine::Vec2(caster), ground.point));
    engine::Node& node = blob.GetNode();
    // The blob takes the caster's depth, as the hit has only x and y.
    node.SetPosition(engine::Vec3(ground.point, caster.z));
    node.SetAngle(tilt);
    node.SetLocalScale({nearness, nearness, 1});
    blob.color.a = nearness;
}

}  // namespace Ruvek
