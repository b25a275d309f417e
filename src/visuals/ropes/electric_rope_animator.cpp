/*
 * Shakes a rope's samples and widths with moving noise while its texture scrolls at random.
 * OnLateFrame shifts the texture and marks the rope dirty; the rebuild that follows raises the
 * rope's event, and the listener here bends the samples before the vertices are laid. OnWake must
 * find the rope before OnEnable can listen to it.
 */
#include "visuals/ropes/electric_rope_animator.h"

#include "engine/content/type.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "visuals/ropes/animated_rope.h"

namespace Ruvek {
namespace {

float Crackle(float sample, float speed, float radius) {
    const float time = engine::Clock::Now() * speed;
    // A larger radius makes neighbouring samples differ more. With a radius of 0.5, sample 100
    // lies 0.5 further along the noise than sample 0, and 1 further on its second axis.
    const float along = sample * 0.01f * radius;
    return engine::Noise(time + along, time / 2 + 2 * along);
}

}  // namespace

RUVEK_REGISTER(ElectricRopeAnimator);

void ElectricRopeAnimator::Describe(engine::Type<ElectricRopeAnimator>& type) {
    type.Field("minSpeed", &ElectricRopeAnimator::minSpeed)
        .Field("maxSpeed", &ElectricRopeAnimator::maxSpeed)
        .Field("pulseSpeed", &ElectricRopeAnimator::pulseSpeed)
        .Field("pulseMinSize", &ElectricRopeAnimator::pulseMinSize)
        .Field("pulseMaxSize", &ElectricRopeAnimator::pulseMaxSize)
        .Field("pulseRadius", &ElectricRopeAnimator::pulseRadius)
        .Field("pulseSizeSpeed", &ElectricRopeAnimator::pulseSizeSpeed)
        .Field("pulseSizeMinSize", &ElectricRopeAnimator::pulseSizeMinSize)
        .Field("pulseSizeMaxSize", &ElectricRopeAnimator::pulseSizeMaxSize)
        .Field("pulseSizeRadius", &ElectricRopeAnimator::pulseSizeRadius);
}

void ElectricRopeAnimator::OnWake() {
    animatedRope = Get<AnimatedRope>();
}

void ElectricRopeAnimator::OnEnable() {
    animatedRope->onPreRender.Listen(this, &ElectricRopeAnimator::onPreRender);
}

void ElectricRopeAnimator::OnDisable() {
    // The rope may already be gone when this is disabled.
    if (animatedRope) animatedRope->onPreRender.Forget(this);
}

void ElectricRopeAnimator::OnLateFrame() {
    animatedRope->uvOffset.y += engine::Clock::Delta() * engine::Random::Between(minSpeed, maxSpeed);
    // The event comes only with a rebuild, so without this the crackle would freeze on a rope that
    // stands still.
    animatedRope->SetDirty();
}

void ElectricRopeAnimator::onPreRender() {
    const auto positions = animatedRope->fullPositions();
    const auto widths = animatedRope->strokeWidths();
    const auto directions = animatedRope->normals();
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const auto sample = static_cast<float>(i);
        const float amplitude = engine::Lerp(pulseMinSize, pulseMaxSize, Crackle(sample, pulseSpeed, pulseRadius));
        // Rises from 0 at one end to 0.5 in the middle and falls back to 0: five samples get 0,
        // 0.25, 0.5, 0.25 and 0. An amplitude of 1 thus moves the middle by 0.5.
        const float envelope = engine::PingPong(sample / static_cast<float>(widths.size() - 1), 0.5f);
        positions[i] -= engine::Perpendicular(directions[i]) * amplitude * envelope;
        // The envelope is left out here, so the width flickers at the ends too.
        widths[i] *= engine::Lerp(pulseSizeMinSize, pulseSizeMaxSize, Crackle(sample, pulseSizeSpeed, pulseSizeRadius));
    }
}

}  // namespace Ruvek
