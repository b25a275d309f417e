#include "hero/rvk_shadow_caster.h"

#include "engine/content/type.h"
#include "engine/render/drawer.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

constexpr float kSteepestGround = 72;
constexpr float kStraightUp = 90;

}  // namespace

RUVEK_REGISTER(RVKShadowCaster);

void RVKShadowCaster::Describe(engine::Type<RVKShadowCaster>& type) {
    type.Field("characterController", &RVKShadowCaster::characterController)
        .Field("shadowPrefab", &RVKShadowCaster::shadowPrefab)
        .Field("maxDistance", &RVKShadowCaster::maxDistance);
}

void RVKShadowCaster::OnWake() {
    shadow = engine::Clone(shadowPrefab, {GetNode(), GetNode().Position(), GetNode().Rotation()});
}

void RVKShadowCaster::OnLateFrame() {
    const engine::Node& hero = GetNode();
    const engine::Vec2 origin = hero.Position2D() + engine::Vec2(hero.Up()) * characterController->skinWidth;
    const engine::Hit ground = engine::Physics::CastRay(origin, engine::Normalized(engine::Physics::Gravity()),
                                                        maxDistance, characterController->platformMask);
    shadow->SetEnabled(static_cast<bool>(ground));
    if (!ground) return;
    const float tilt = engine::AngleOf(ground.normal) - kStraightUp;
    if (std::abs(tilt) > kSteepestGround) return;

    const float nearness = 1 - engine::Clamp01(engine::Distance(hero.Position2D(), ground.point) / maxDistance);
    engine::Node& blob = shadow->GetNode();
    blob.SetPosition(engine::Vec3(ground.point, hero.Position().z));
    blob.SetAngle(tilt);
    blob.SetLocalScale({nearness, nearness, 1});
    shadow->color.a = nearness;
}

}  // namespace Ruvek
