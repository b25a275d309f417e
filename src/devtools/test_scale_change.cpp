/*
 * Adds or takes off a fixed step at each physics step, and `scaleUp` remembers the direction
 * between steps. It begins by shrinking.
 */
#include "devtools/test_scale_change.h"

#include "engine/content/type.h"

namespace Ruvek {
namespace {

constexpr float kWidthSlowdown = 1.5f;

}  // namespace

RUVEK_REGISTER(TestScaleChange);

void TestScaleChange::Describe(engine::Type<TestScaleChange>& type) {
    type.Field("maxScale", &TestScaleChange::maxScale)
        .Field("minScale", &TestScaleChange::minScale)
        .Field("scaleStep", &TestScaleChange::scaleStep)
        .Field("timeout", &TestScaleChange::timeout)
        .Field("turn", &TestScaleChange::turn);
}

void TestScaleChange::OnPhysicsStep() {
    // The x axis moves at two thirds of the speed: a step of 0.3 changes x by 0.2.
    const engine::Vec3 step(scaleStep / kWidthSlowdown, scaleStep, scaleStep);
    const engine::Vec3 scale = GetNode().LocalScale() + (scaleUp ? step : -step);
    GetNode().SetLocalScale(scale);
    // The bound is tested after the step, so z passes it before turning: at exactly `maxScale` it
    // still grows once more.
    scaleUp = scaleUp ? scale.z <= maxScale : scale.z < minScale;
}

}  // namespace Ruvek
