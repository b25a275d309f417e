/*
 * Moves the living particles in each late frame, drops the dead, then lets a running round add
 * newborns; painting later turns each particle into a placement and a tint. Play, Emit and
 * SetParticles wake the late-frame hook, and OnLateFrame rests it once no round runs and no
 * particle is left. Positions and velocities are kept in the space that ToWorld gives, so birth,
 * gravity and drawing must agree on inWorld. The two arrays of ParticleList are matched by index,
 * so a change to the entries of one must be made to both.
 */
#include "engine/render/particles/particle_emitter.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/math/affine.h"
#include "engine/math/noise.h"
#include "engine/render/material.h"
#include "engine/render/vector/picture.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr int kPrewarmSteps = 100;

constexpr std::string_view kDiscSvg = R"(<svg viewBox="-50 -50 100 100"><circle r="50" fill="#fff"/></svg>)";
Static<Ref<Picture>> disc;

float LongerSide(const Picture& picture) {
    return std::max(picture.Frame().width, picture.Frame().height);
}

/// A wind that changes smoothly with a particle's place and time, with a strength of up to about 1.
Vec2 WindOn(Vec3 position, float remaining) {
    // The remaining time shifts the sampling point, so even a particle at rest feels a changing
    // wind.
    const Vec2 place = Vec2(position) + remaining;
    // The two samples lie a quarter turn apart, at (3, 1) and (-1, 3) for instance, so that x and
    // y blow independently.
    return Vec2(Noise(place.x, place.y), Noise(-place.y, place.x)) * 2.f - 1.f;
}

}  // namespace

Particle ParticleList::operator[](int index) const {
    static_cast<void>(motions[index]);
    return At(index);
}

Particle ParticleList::At(std::size_t index) const {
    const Motion& motion = motions[index];
    const Look& look = looks[index];
    return {.position = motion.position,
            .velocity = motion.velocity,
            .color = look.color,
            .size = look.size,
            .angle = motion.angle,
            .spin = motion.spin,
            .lifetime = look.lifetime,
            .remaining = motion.remaining};
}

void ParticleList::clear() {
    motions.clear();
    looks.clear();
}

void ParticleList::push_back(const Particle& particle) {
    motions.push_back({.position = particle.position,
                       .velocity = particle.velocity,
                       .angle = particle.angle,
                       .spin = particle.spin,
                       .remaining = particle.remaining});
    looks.push_back({.color = particle.color, .size = particle.size, .lifetime = particle.lifetime});
}

void ParticleList::assign(std::span<const Particle> particles) {
    clear();
    for (const Particle& particle : particles) push_back(particle);
}

// Only the motions are read to find the dead; the looks are touched only when some have died.
void ParticleList::RemoveDead() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        if (motions[i].remaining <= 0) continue;
        // Until the first dead one is met, each entry is already in its place. With 1, 0 and 2
        // seconds remaining, the third moves to slot 1 and both arrays are cut to two.
        if (kept != i) {
            motions[kept] = motions[i];
            looks[kept] = looks[i];
        }
        ++kept;
    }
    motions.resize(kept);
    looks.resize(kept);
}

RUVEK_REGISTER(ParticleEmitter);

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Base<Drawer>()
        .Field("picture", &ParticleEmitter::picture)
        .Field("inWorld", &ParticleEmitter::inWorld)
        .Field("limit", &ParticleEmitter::limit)
        .Field("playbackSpeed", &ParticleEmitter::playbackSpeed)
        .Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("emitting", &ParticleEmitter::emitting)
        .Field("looping", &ParticleEmitter::looping)
        .Field("prewarm", &ParticleEmitter::prewarm)
        .Field("duration", &ParticleEmitter::duration)
        .Field("rate", &ParticleEmitter::rate)
        .Field("burst", &ParticleEmitter::burst)
        .Field("area", &ParticleEmitter::area)
        .Field("radius", &ParticleEmitter::radius)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("lifetimeSpread", &ParticleEmitter::lifetimeSpread)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spread", &ParticleEmitter::spread)
        .Field("speed", &ParticleEmitter::speed)
        .Field("size", &ParticleEmitter::size)
        .Field("angle", &ParticleEmitter::angle)
        .Field("spin", &ParticleEmitter::spin)
        .Field("colors", &ParticleEmitter::colors)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("flutter", &ParticleEmitter::flutter)
        .Field("sizeOverLife", &ParticleEmitter::sizeOverLife)
        .Field("colorOverLife", &ParticleEmitter::colorOverLife)
        .Operation("Play", &ParticleEmitter::Play)
        .Operation("Stop", &ParticleEmitter::Stop)
        .Operation("Clear", &ParticleEmitter::Clear)
        .Operation("Emit", &ParticleEmitter::Emit);
}

void ParticleEmitter::Play() {
    // A playing round that does not loop starts over instead.
    if (!GetNode().IsActive() || (playing && looping)) return;
    playing = true;
    Wake(Hook::LateFrame);
    burstDue = true;
    roundTime = 0;
    birthsOwed = 0;
    if (!looping || !prewarm) return;
    // A lifetime of 2 is run in steps of 0.02 seconds, so the first births have aged 99 steps by
    // the end and the ages are spread out.
    for (int step = 0; step < kPrewarmSteps; ++step) Advance(lifetime / kPrewarmSteps);
}

void ParticleEmitter::Stop() {
    // The round's time, owed births and due burst may stay as they are, since Play resets them.
    playing = false;
}

void ParticleEmitter::Clear() {
    particles.clear();
}

void ParticleEmitter::Emit(int count) {
    // Most frames give birth to none, and then the node need not be read.
    if (count <= 0 || !GetNode().IsActive()) return;
    Wake(Hook::LateFrame);
    // Births beyond the limit are dropped, not put off until there is room.
    for (; count > 0 && particles.Count() < limit; --count) particles.push_back(Newborn());
}

void ParticleEmitter::SetParticles(std::span<const Particle> newParticles) {
    particles.assign(newParticles);
    filledByHand = true;
    Wake(Hook::LateFrame);
}

void ParticleEmitter::OnEnable() {
    Drawer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnLateFrame() {
    const float seconds = Clock::Delta() * playbackSpeed;
    // The exchange comes first so that the flag is cleared even while time stands still; otherwise
    // it would swallow a later step.
    if (!std::exchange(filledByHand, false) && seconds > 0) Advance(seconds);
    // Until a round or a particle comes, there is nothing to move or give birth to.
    if (!playing && particles.empty()) Rest(Hook::LateFrame);
}

void ParticleEmitter::OnDisable() {
    Drawer::OnDisable();
    Stop();
    Clear();
}

std::optional<Box> ParticleEmitter::LocalBounds() {
    const Picture& look = Look();
    // The distance from the picture's origin to its farthest possible corner, so the box holds at
    // any angle. A frame from (-50, -50) to (50, 50) gives 70.7 / 100, about 0.71.
    const float reachPerSize = Length(glm::max(-look.Frame().Min(), look.Frame().Max())) / LongerSide(look);
    std::optional<Box> bounds;
    for (const Particle& particle : particles) {
        const float reach = std::abs(particle.size * sizeOverLife.At(particle.Age())) * reachPerSize;
        const Box box = Box::FromCenter(particle.position, {2 * reach, 2 * reach, 0});
        bounds = bounds ? bounds->Including(box) : box;
    }
    return bounds;
}

void ParticleEmitter::Paint(Painter& painter) {
    const Picture& look = Look();
    const Mat4 toWorld = ToWorld();
    for (const Particle& particle : particles) {
        const Color tint = color * particle.color * colorOverLife.At(particle.Age());
        const float scale = particle.size * sizeOverLife.At(particle.Age()) / LongerSide(look);
        if (tint.a <= 0 || scale <= 0) continue;
        const Mat4 placement = toWorld * Compose(particle.position, AboutZ(particle.angle), Vec3(scale));
        // Since the tint multiplies the vertex colours, particles of different colours can still
        // share a batch.
        painter.Draw(look.GeometryFor(painter.PixelsPerUnit(placement)), placement,
                     {.material = material.Get(), .tint = tint});
    }
}

Mat4 ParticleEmitter::ToWorld() const {
    // With the identity, particles stay behind when the node moves; with the node's matrix they go
    // along with it.
    return inWorld ? Mat4(1) : Drawer::ToWorld();
}

void ParticleEmitter::Advance(float seconds) {
    // Moving comes before births, so that a newborn is first drawn at its birthplace with its
    // whole life ahead.
    MoveParticles(seconds);
    if (playing) RunRound(seconds);
}

void ParticleEmitter::MoveParticles(float seconds) {
    if (particles.empty()) return;
    // Gravity is given in the world, so it is taken back into the particles' space. In a node
    // scaled by 2, a pull of 10 becomes 5, which drawing doubles again.
    const Vec2 pull = Affine::Flatten(ToWorld()).Inverse().MapVector(gravity);
    // The exponential makes drag independent of the frame rate: a drag of 1 keeps about 0.37 of
    // the speed after a second, in one step or in many.
    const float keptSpeed = std::exp(-drag * seconds);
    for (ParticleList::Motion& particle : particles.motions) {
        if (flutter != 0) particle.velocity += WindOn(particle.position, particle.remaining) * (flutter * seconds);
        particle.velocity = (particle.velocity + pull * seconds) * keptSpeed;
        particle.position += ToVec3(particle.velocity * seconds);
        particle.angle += particle.spin * seconds;
        particle.remaining -= seconds;
    }
    particles.RemoveDead();
}

void ParticleEmitter::RunRound(float seconds) {
    // A single round counts only what is left of it: at 0.9 of a duration of 1, a step of 0.3
    // earns births for 0.1 seconds.
    birthsOwed += rate * (looping ? seconds : Clamp(duration - roundTime, 0, seconds));
    const int births = FloorToInt(birthsOwed);
    // The fraction is carried over. At a rate of 10 and 60 frames a second, each frame owes about
    // 0.17, which alone would never make a birth.
    birthsOwed -= births;
    // The burst is used up even while emitting is off, so switching it on later in the round does
    // not release it.
    if (std::exchange(burstDue, false) && emitting) Emit(burst);
    if (emitting) Emit(births);

    roundTime += seconds;
    if (roundTime < duration) return;
    // The overshoot counts towards the next round: 1.1 with a duration of 1 goes on from 0.1.
    roundTime = Wrap(roundTime, duration);
    playing = looping;
    burstDue = looping;
}

Particle ParticleEmitter::Newborn() {
    const auto pick = [this](Vec2 range) { return random.Between(range.x, range.y); };
    // Halved because the width is the full extent: a spread of 360 gives -180 to 180.
    const auto centered = [this](float width) { return random.Between(-width, width) / 2; };
    const Mat4 toSpace = inWorld ? GetNode().WorldMatrix() : Mat4(1);

    Vec2 place{centered(area.x), centered(area.y)};
    place += random.InCircle() * radius;
    // Normalizing after the mapping lets the node turn the heading without its scale changing the
    // speed.
    const Vec2 heading = Normalized(Affine::Flatten(toSpace).MapVector(Direction(direction + centered(spread))));
    // A lifetime of 2 with a spread of 0.25 gives lives between 1.5 and 2.
    const float life = lifetime * (1 - random.Fraction() * lifetimeSpread);
    return {.position = MapPoint(toSpace, ToVec3(place)),
            .velocity = heading * pick(speed),
            .color = colors.empty() ? kWhite : colors[random.Integer(0, colors.Count())],
            .size = pick(size),
            .angle = pick(angle),
            .spin = pick(spin),
            .lifetime = life,
            .remaining = life};
}

const Picture& ParticleEmitter::Look() const {
    if (picture) return *picture;
    // One disc, made when first needed, serves all emitters without a picture.
    if (!*disc) {
        disc = Assets::Create<Picture>("Particle disc");
        (*disc)->Decode(kDiscSvg);
    }
    return **disc;
}

}  // namespace engine
