/*
 * Plays bursts of sparks with a glow that a tween shapes. Enabling starts a routine that calls
 * Burst, pauses for a random time and repeats. Burst draws the size, alpha and duration of one
 * flash, and TweenOnUpdate reads the first two back to scale the curves. The tween is made in
 * OnWake, which must precede any burst.
 */
#include "visuals/particles/sparks.h"

#include "engine/content/type.h"
#include "engine/render/particles/particle_emitter.h"

namespace Ruvek {

using engine::Random::Between;

RUVEK_REGISTER(Sparks);

void Sparks::Describe(engine::Type<Sparks>& type) {
    type.Field("sparkParticles", &Sparks::sparkParticles)
        .Field("repeat", &Sparks::repeat)
        .Field("emitMin", &Sparks::emitMin)
        .Field("emitMax", &Sparks::emitMax)
        .Field("delayMin", &Sparks::delayMin)
        .Field("delayMax", &Sparks::delayMax)
        .Field("sparkIgnite", &Sparks::sparkIgnite)
        .Field("sparkIgniteAlphaCurve", &Sparks::sparkIgniteAlphaCurve)
        .Field("sparkIgniteSizeCurve", &Sparks::sparkIgniteSizeCurve)
        .Field("sparkIgniteMinDuration", &Sparks::sparkIgniteMinDuration)
        .Field("sparkIgniteMaxDuration", &Sparks::sparkIgniteMaxDuration)
        .Field("sparkIgniteMinSize", &Sparks::sparkIgniteMinSize)
        .Field("sparkIgniteMaxSize", &Sparks::sparkIgniteMaxSize)
        .Field("sparkIgniteMinAlpha", &Sparks::sparkIgniteMinAlpha)
        .Field("sparkIgniteMaxAlpha", &Sparks::sparkIgniteMaxAlpha)
        .Operation("IgniteSparks", &Sparks::IgniteSparks);
}

void Sparks::OnWake() {
    tween.emplace(*this, 1);
    tween->target = this;
    tween->OnUpdate = [this](TinyTween& flash) { TweenOnUpdate(flash); };
    tween->Stop();
}

void Sparks::OnEnable() {
    if (sparkParticles) sparkParticles->Clear();
    // Hides the glow until the first flash updates it.
    ShowGlow(0, 0);
    IgniteSparks();
}

void Sparks::IgniteSparks() {
    // Ends the earlier loop first; otherwise two would run side by side and double the bursts.
    StopRoutine(lastCoroutine);
    lastCoroutine = StartRoutine(IgniteSparksCoroutine());
}

engine::Routine Sparks::IgniteSparksCoroutine() {
    if (!IsLive()) co_await engine::NextFrame();
    Burst();
    // Checked before the pause, so turning repeat off during one still lets a last burst through.
    while (IsLive() && repeat) {
        co_await engine::Seconds(Between(delayMin, delayMax));
        Burst();
    }
}

void Sparks::Burst() {
    sparkIgniteSize = Between(sparkIgniteMinSize, sparkIgniteMaxSize);
    sparkAlpha = Between(sparkIgniteMinAlpha, sparkIgniteMaxAlpha);
    tween->duration = Between(sparkIgniteMinDuration, sparkIgniteMaxDuration);
    if (sparkParticles) {
        // Larger flashes throw more sparks: a count of 20 at size 1.5 emits 30, and 10 at size 0.5
        // emits 5.
        const float count = Between(static_cast<float>(emitMin), static_cast<float>(emitMax));
        sparkParticles->Emit(engine::RoundToInt(count * sparkIgniteSize));
    }
    tween->Restart();
}

void Sparks::TweenOnUpdate(const TinyTween& flash) {
    const float progress = flash.normalizedProgress();
    ShowGlow(sparkIgniteSize * sparkIgniteSizeCurve.At(progress), sparkAlpha * sparkIgniteAlphaCurve.At(progress));
}

void Sparks::ShowGlow(float size, float alpha) {
    if (!sparkIgnite) return;
    sparkIgnite->GetNode().SetLocalScale(engine::Vec3(size));
    sparkIgnite->color.a = alpha;
}

}  // namespace Ruvek
