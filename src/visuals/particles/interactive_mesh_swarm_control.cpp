/*
 * Runs a swarm held in two parallel lists: swarm[i] is the state of a particle and particles[i] is
 * what the emitter draws. While the node is in view and a hero exists, OnFrame advances the phase
 * timers, then the transition, then moves the particles and hands the list to the emitter. A
 * living particle gathers while flockingTime is nonzero and drifts otherwise. A dead one falls
 * until deathDistance is used up, then rests until its lifetime runs out and it is reborn. Finger
 * and kill calls just change state, which MoveParticles acts on in a later frame. InitParticles
 * must come first, as it sizes the per-particle lists to spawnerSize.
 */
#include "visuals/particles/interactive_mesh_swarm_control.h"

#include "core/flow/scene_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/math/noise.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/clock.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

using engine::Noise;
using engine::Vec2;
using engine::Vec3;

constexpr float speed = 1.5f;
constexpr float tapRadius = 0.4f;
// Scaled by each item's random factor, so the distance kept from the hero runs from 0.75 to 1.5.
constexpr float kShyRadius = 1.5f;
constexpr float kLongestFall = 10;

// The longest time from landing to rebirth, and the shares of it spent fading and waiting at the spawn point.
constexpr float spawnTime = 5;
// Both are shares of a particle's own rest, spawnTime * random. With random 0.8 the rest lasts 4
// seconds: it fades during the first 1, stays invisible for 2.4, and spends the last 0.6 at the
// spawn point, still invisible.
constexpr float kFadingShare = 0.25f;
constexpr float kWaitingShare = 0.15f;

constexpr int waterLayer = 4;
constexpr float waterSpeed = 5;
constexpr float waterScale = 0.2f;
constexpr float kSinkingSpeed = 0.2f;
constexpr int kSplashDrops = 10;

// The list must have at least one entry; both callers rule out an empty one first.
template <class T>
const T& AnyOf(const engine::List<T>& list) {
    return list[engine::RoundToInt(engine::Random::Fraction() * static_cast<float>(list.Count() - 1))];
}

// The bounds are read once and tested first, so the exact collider test runs just for points
// within the box. The collider is held by reference, so the result must not outlive it.
auto InsideOf(const engine::Collider& collider) {
    return [&collider, box = collider.Bounds()](Vec3 point) {
        return box.Contains(point) && collider.Contains(Vec2(point));
    };
}

// The push is the offset itself times the intrusion, not a unit vector. With random 1 and a
// distance of 0.5, the intrusion is 1 and the particle moves 0.5 outward. One exactly on the hero
// has no direction to go and stays.
void ShyAway(SwarmItem& item, Vec2 hero) {
    const Vec2 away = Vec2(item.position) - hero;
    const float intrusion = kShyRadius * item.random - engine::Length(away);
    if (intrusion > 0) item.position += engine::ToVec3(away * intrusion);
}

}  // namespace

// IN_WATER ignores the dead flag, but inWater is set just for the struck and cleared at rebirth.
// In the last line ALIVE needs dead to be false and DEAD needs it to be true.
bool SwarmItem::Matches(SwarmFilter filter) const {
    if (filter == SwarmFilter::IN_WATER) return inWater;
    return filter == SwarmFilter::ALL || dead == (filter == SwarmFilter::DEAD);
}

RUVEK_REGISTER(InteractiveMeshSwarmControl);

// Not every field acts at once when changed. swarmSize is read in OnWake, and targetMesh,
// meshSize, renderSize and colorRange in InitParticles, so new values there wait for that call.
// isFlocking is an output of RunPhases and steers nothing here.
void InteractiveMeshSwarmControl::Describe(engine::Type<InteractiveMeshSwarmControl>& type) {
    type.Field("splashEffect", &InteractiveMeshSwarmControl::splashEffect)
        .Field("swarmSize", &InteractiveMeshSwarmControl::swarmSize)
        .Field("emitorShape", &InteractiveMeshSwarmControl::emitorShape)
        .Field("react", &InteractiveMeshSwarmControl::react)
        .Field("gravity", &InteractiveMeshSwarmControl::gravity)
        .Field("maxRadius", &InteractiveMeshSwarmControl::maxRadius)
        .Field("maxWidth", &InteractiveMeshSwarmControl::maxWidth)
        .Field("maxHeight", &InteractiveMeshSwarmControl::maxHeight)
        .Field("column", &InteractiveMeshSwarmControl::column)
        .Field("duration", &InteractiveMeshSwarmControl::duration)
        .Field("speedCurve", &InteractiveMeshSwarmControl::speedCurve)
        .Field("spawnPoint", &InteractiveMeshSwarmControl::spawnPoint)
        .Field("bounds", &InteractiveMeshSwarmControl::bounds)
        .Field("mask", &InteractiveMeshSwarmControl::mask)
        .Field("minFlockingTime", &InteractiveMeshSwarmControl::minFlockingTime)
        .Field("minDiffusingTime", &InteractiveMeshSwarmControl::minDiffusingTime)
        .Field("renderSize", &InteractiveMeshSwarmControl::renderSize)
        .Field("targetMesh", &InteractiveMeshSwarmControl::targetMesh)
        .Field("meshSize", &InteractiveMeshSwarmControl::meshSize)
        .Field("colorRange", &InteractiveMeshSwarmControl::colorRange)
        .Field("isFlocking", &InteractiveMeshSwarmControl::isFlocking)
        .Field("resetOnDisable", &InteractiveMeshSwarmControl::resetOnDisable)
        .Operation("InitParticles", &InteractiveMeshSwarmControl::InitParticles)
        .Operation("Restart", &InteractiveMeshSwarmControl::Restart);
}

void InteractiveMeshSwarmControl::OnWake() {
    pSystem = Get<engine::ParticleEmitter>();
    // Without an emitter the component stays inert: no finger listeners are added, and the hooks
    // and InitParticles return early on the same test.
    if (!pSystem) return;
    // The size is fixed here for good, since the loops index several lists by it. A negative
    // swarmSize gives an empty swarm.
    spawnerSize = std::max(swarmSize, 0);
    bestQuality = QualitySettingsManager::Quality() == QualityState::HIGH;
    engine::Input::OnFingerDown().Listen(this, &InteractiveMeshSwarmControl::OnFingerDown);
    engine::Input::OnFingerUp().Listen(this, &InteractiveMeshSwarmControl::OnFingerUp);
    InitParticles();
}

void InteractiveMeshSwarmControl::OnEnable() {
    if (!pSystem) return;
    // Despite the field's name, the reset happens on the next enabling. InitParticles stops the
    // emitter, so it has to come before the check that starts it again.
    if (resetOnDisable) InitParticles();
    if (!pSystem->IsPlaying()) pSystem->Play();
}

void InteractiveMeshSwarmControl::OnDisable() {
    if (pSystem) pSystem->Stop();
}

// Only marks the transition as stale. RunTransition takes the new starting points on the next
// frame in view, from wherever the particles are by then.
void InteractiveMeshSwarmControl::Restart() {
    isDirty = true;
    elapsedTime = 0;
}

void InteractiveMeshSwarmControl::InitParticles() {
    if (!pSystem) return;
    pSystem->Stop();
    Restart();
    shapes.clear();
    // One shape per entry, computed in world space now, so that the start of a gathering needs no
    // more than a copy.
    for (const auto& mesh : targetMesh) shapes.push_back(ShapeOf(mesh));

    const Vec3 birthplace = GetNode().Position() + spawnPoint;
    swarm.resize(spawnerSize);
    particles.resize(spawnerSize);
    startPositions.assign(spawnerSize, birthplace);
    spherePositions.resize(spawnerSize);
    finalPositions.resize(spawnerSize);
    for (int i = 0; i < spawnerSize; ++i) {
        // Fields not named here fall back to their defaults, so each item starts alive and at
        // rest, with no lifetime or fall left over.
        swarm[i] = {.position = birthplace, .random = engine::Random::Between(0.5f, 1)};
        particles[i] = {.position = birthplace,
                        .color = colorRange.empty() ? engine::kWhite : AnyOf(colorRange),
                        .size = renderSize * engine::Random::Between(0.9f, 1.1f),
                        .lifetime = spawnTime,
                        .remaining = spawnTime};
        spherePositions[i] = RandomPlace();
        finalPositions[i] = RandomPlace();
    }
    pSystem->SetParticles(particles);
}

// maxRadius counts here just for the circle. For a rectangle it sets how far Drifted lets a
// particle stray from its cell.
Vec2 InteractiveMeshSwarmControl::GetRandomPosition() const {
    if (emitorShape == EmitorShape::CIRCLE) return engine::Random::InCircle() * maxRadius;
    return {engine::Random::Between(-maxWidth, maxWidth), engine::Random::Between(-maxHeight, maxHeight)};
}

Vec3 InteractiveMeshSwarmControl::RandomPlace() const {
    return GetNode().Position() + engine::ToVec3(GetRandomPosition());
}

// Spreads the particles evenly over the vertex list and flattens the mesh to its x and y. An
// absent or empty mesh yields random places instead, so a result has spawnerSize points in either
// case, as finalPositions requires.
engine::List<Vec3> InteractiveMeshSwarmControl::ShapeOf(const engine::Ref<engine::Mesh>& mesh) const {
    engine::List<Vec3> shape(spawnerSize);
    if (!mesh || mesh->Shape().vertices.empty()) {
        std::ranges::generate(shape, [this] { return RandomPlace(); });
        return shape;
    }
    const auto& vertices = mesh->Shape().vertices;
    for (int i = 0; i < spawnerSize; ++i) {
        // With 10 vertices and 50 particles, particle 3 gets 0.6, rounded to vertex 1, and
        // particle 49 gets 9.8, rounded to 10, which the cap below brings back to the last vertex,
        // 9.
        const int nearest =
            engine::RoundToInt(static_cast<float>(vertices.Count() * i) / static_cast<float>(spawnerSize));
        const Vec2 vertex(vertices[std::min(nearest, vertices.Count() - 1)]);
        shape[i] = GetNode().Position() + engine::ToVec3(vertex * meshSize);
    }
    return shape;
}

void InteractiveMeshSwarmControl::OnFrame() {
    if (!pSystem) return;
    const auto rig = CameraController::instance();
    // Returning before the timers advance is what freezes the swarm off screen: phases, transition
    // and noise resume where they stopped. A missing camera controller counts as out of view.
    if (!rig || !rig->CheckFrustum(GetNode(), engine::Box::FromRect(bounds))) return pSystem->Stop();
    if (!pSystem->IsPlaying()) pSystem->Play();

    const float seconds = engine::Clock::Delta();
    totalTime += seconds;
    // The phases go first because they may call Restart. RunTransition then records the starting
    // points in the same frame, before MoveParticles shifts anything.
    RunPhases(seconds);
    const float progress = RunTransition(seconds);

    const auto hero = SceneManager::GetPlayer();
    if (!hero) return;
    // Several moves are made by the frame rather than by the second, and would go on behind the pause screen.
    if (seconds > 0) MoveParticles(progress, hero->GetNode().Position2D());
    // Cleared after the move, so a press and release between two frames still strikes once, while
    // a held finger goes on striking. A tap that begins and ends during a pause is dropped.
    catchMouseDown = mouseDown;
    pSystem->SetParticles(particles);
}

// Cycles through diffusing, flocking and a single frame that resets both timers. With the default
// 4 and 4, the swarm drifts for 4 seconds, then gathers for 4. Without shapes, flockingTime stays
// zero and the swarm drifts forever; a minFlockingTime of zero has the same effect.
void InteractiveMeshSwarmControl::RunPhases(float seconds) {
    if (shapes.empty()) return;
    if (diffusingTime < minDiffusingTime) {
        diffusingTime += seconds;
    } else if (flockingTime < minFlockingTime) {
        // Zero marks the first flocking frame, the one in which a shape is picked and the
        // transition restarted.
        if (flockingTime == 0) {
            finalPositions = AnyOf(shapes);
            Restart();
            isFlocking = true;
        }
        flockingTime += seconds;
    } else {
        flockingTime = 0;
        diffusingTime = 0;
        isFlocking = false;
    }
}

float InteractiveMeshSwarmControl::RunTransition(float seconds) {
    // The flag is taken and cleared in one step, so the starting points are recorded once per
    // restart. Fresh midway points make each gathering take a different route.
    if (std::exchange(isDirty, false)) {
        for (int i = 0; i < spawnerSize; ++i) {
            startPositions[i] = swarm[i].position;
            spherePositions[i] = RandomPlace();
        }
    }
    // Tested before the division, so a duration of zero returns 1 rather than dividing by it.
    if (elapsedTime >= duration) {
        elapsedTime = duration;
        return 1;
    }
    elapsedTime += seconds;
    return elapsedTime / duration;
}

void InteractiveMeshSwarmControl::MoveParticles(float progress, Vec2 hero) {
    for (int i = 0; i < spawnerSize; ++i) {
        SwarmItem& item = swarm[i];
        engine::Particle& particle = particles[i];
        if (!item.dead) {
            // Depth is ignored, and the point is where the finger first touched, as dragging does
            // not update it. Only the living are tested, so a held finger cannot restart a fall.
            // The struck particle makes one more ordinary move below and falls from the next frame
            // on.
            if (catchMouseDown && engine::Length(Vec2(item.position - fingerWorldStartPos)) < tapRadius)
                StrikeDown(item);
            item.position = flockingTime != 0 ? Gathered(i, progress) : Drifted(i);
            if (react) ShyAway(item, hero);
            // Its age only drives its look, and must never run out.
            particle.remaining = std::fmod(totalTime + item.random, spawnTime) * 0.9f + 0.1f;
        } else if (item.deathDistance > 0) {
            Fall(item);
        } else {
            Rest(item, particle);
        }
        particle.position = item.position;
    }
}

// The way has two legs: start to midway point, then midway point to shape. Progress 0.25 is
// halfway along the first and 0.75 halfway along the second. Clamp01 absorbs a last time step that
// takes progress slightly past 1.
Vec3 InteractiveMeshSwarmControl::Gathered(int index, float progress) const {
    const bool outward = progress < 0.5f;
    const Vec3 from = outward ? startPositions[index] : spherePositions[index];
    const Vec3 to = outward ? spherePositions[index] : finalPositions[index];
    const Vec3 goal = engine::Slerp(from, to, speedCurve.At(engine::Clamp01(2 * progress - (outward ? 0.f : 1.f))));

    const SwarmItem& item = swarm[index];
    const auto rank = static_cast<float>(index);
    // Index times random gives particles different places in the noise, so that they don't tremble
    // in unison.
    const float own = rank * item.random;
    const float time = totalTime * speed;
    const Vec2 noise{Noise(rank + (time + own) / 2, time + own), Noise(time + 2 * own, rank + (time + 3 * own) * 2)};
    const Vec2 jitter = (2.f * noise - 1.f) * (engine::PingPong(2 * progress, 1) + 0.05f) * 0.1f;
    // The particle covers just a share of the gap per frame, 0.025 at 60 frames a second, so it
    // trails the goal and is still closing in once progress has reached 1.
    return engine::Lerp(item.position, goal, engine::Clock::Delta() * speed) + engine::ToVec3(jitter);
}

Vec3 InteractiveMeshSwarmControl::Drifted(int index) const {
    const SwarmItem& item = swarm[index];
    const float own = static_cast<float>(index) * item.random;
    const float time = totalTime * speed;
    const float angle = (2 * Noise(0.1f * time + 12 * own, 0.05f * time + 5 * own) - 1) * engine::kFullTurn;
    const float reach = 2 * Noise(0.35f * time + own, 1.2f * time + 2.1f * own) * maxRadius;
    const Vec2 center = emitorShape == EmitorShape::RECTANGLE ? CellCenter(index) : Vec2();
    const Vec3 goal = GetNode().Position() + engine::ToVec3(center + engine::Direction(angle) * reach);
    return engine::Slerp(item.position, goal, engine::Clock::Delta() * speed);
}

// Returns the middle of a cell, relative to the node. With 50 particles in 8 columns there are 7
// rows; index 10 is column 2, row 1, so x is 5/8 - 1 = -0.375 of maxWidth and y is 3/7 - 1, about
// -0.57 of maxHeight.
Vec2 InteractiveMeshSwarmControl::CellCenter(int index) const {
    const int columns = std::max(column, 1);
    const Vec2 grid(columns, (spawnerSize + columns - 1) / columns);
    const Vec2 cell(index % columns, index / columns);
    return Vec2(maxWidth, maxHeight) * ((2.f * cell + 1.f) / grid - 1.f);
}

// Measures the whole fall once, along gravity, so Fall needs no collision test. If nothing is hit
// within kLongestFall, the particle drops that far and fades in the air. The lifetime set here
// starts to count down in Rest, after the fall. Gravity must not be zero, or the fall would never
// end.
void InteractiveMeshSwarmControl::StrikeDown(SwarmItem& item) const {
    const Vec2 from(item.position);
    const Vec2 normalizedGravity(engine::Normalized(gravity));
    const engine::Hit ground = engine::Physics::CastRay(from, normalizedGravity, kLongestFall, mask);
    item.dead = true;
    item.lifetime = spawnTime * item.random;
    item.inWater = ground && ground.collider->GetNode().Layer() == waterLayer;
    item.hitWater = false;
    item.deathDistance = ground ? ground.distance : kLongestFall;
}

void InteractiveMeshSwarmControl::Fall(SwarmItem& item) const {
    const float seconds = engine::Clock::Delta();
    // Velocity is a step per frame that nears gravity * seconds, so gravity acts as the final
    // speed. At 60 frames a second the default -9 gives a target of -0.15 and a first step of
    // -0.0025.
    item.velocity = engine::Lerp(item.velocity, gravity * seconds, seconds);
    item.position += engine::ToVec3(Vec2(item.velocity));
    item.deathDistance -= engine::Length(Vec2(item.velocity));
}

// Lifetime counts down, so the branches run from last to first: fading, waiting, rebirth.
// wholeRest must equal the lifetime that StrikeDown sets, or the shares would not fit. Kill leaves
// lifetime at or below zero for the living, which leads straight to rebirth.
void InteractiveMeshSwarmControl::Rest(SwarmItem& item, engine::Particle& particle) const {
    const float wholeRest = spawnTime * item.random;
    const Vec3 birthplace = GetNode().Position() + spawnPoint;
    if (item.lifetime <= 0) {
        // Replacing the whole item clears dead, the water flags and the velocity, so the next fall
        // starts from rest. The random factor is kept.
        item = {.position = birthplace, .lifetime = item.lifetime, .random = item.random};
        particle.color.a = 1;
    } else if (item.lifetime <= kWaitingShare * wholeRest) {
        item.position = birthplace;
    } else {
        particle.color.a = engine::Clamp01(1 - (wholeRest - item.lifetime) / (kFadingShare * wholeRest));
        if (item.inWater) Sink(item);
    }
    item.lifetime -= engine::Clock::Delta();
}

void InteractiveMeshSwarmControl::Sink(SwarmItem& item) const {
    // The exchange stands first so that hitWater is set even when no splash is shown, and the
    // splash comes once per fall.
    if (!std::exchange(item.hitWater, true) && splashEffect && bestQuality) {
        splashEffect->GetNode().SetPosition(item.position);
        splashEffect->Emit(kSplashDrops);
    }
    // The bobbing stays within 0.2 either way, as random is at most 1. Less the sinking speed, the
    // vertical speed lies between -0.4 and 0, so a particle slows and quickens but never rises.
    const float bobbing = std::sin(totalTime * waterSpeed) * waterScale * item.random;
    item.velocity = {0, engine::Clock::Delta() * (bobbing - kSinkingSpeed), 0};
    item.position += item.velocity;
}

void InteractiveMeshSwarmControl::OnFingerDown(int fingerIndex, Vec2 fingerPos) {
    const auto rig = CameraController::instance();
    if (!IsLive() || !rig) return;
    const engine::Camera& mainCamera = *rig->camera();
    // ScreenToWorld needs a depth; the distance along z puts the point on the swarm's plane.
    const float depth = std::abs(mainCamera.GetNode().Position().z - GetNode().Position().z);
    fingerWorldStartPos = mainCamera.ScreenToWorld({fingerPos, depth});
    fingerDown = fingerIndex;
    mouseDown = true;
    catchMouseDown = true;
}

// Only the latest finger to go down can end the press. There is no IsLive check, so a release
// while disabled still counts.
void InteractiveMeshSwarmControl::OnFingerUp(int fingerIndex, Vec2, float) {
    if (fingerIndex != fingerDown || !mouseDown) return;
    mouseDown = false;
    fingerDown = -1;
}

bool InteractiveMeshSwarmControl::DetectSwarm(const engine::Ref<engine::Collider>& detector, Vec3 position,
                                              Vec3& nearest, SwarmFilter filter) const {
    // Set before the detector is checked, so a missing detector also leaves zero there.
    nearest = {};
    return detector && Detect(InsideOf(*detector), position, nearest, filter);
}

bool InteractiveMeshSwarmControl::DetectSwarm(const engine::Box& detectorBounds, Vec3 position, Vec3& nearest,
                                              SwarmFilter filter) const {
    nearest = {};
    return Detect([&](Vec3 point) { return detectorBounds.Contains(point); }, position, nearest, filter);
}

// Distance ignores depth. The area test comes last, so it runs just for matching items nearer than
// the best so far; of two equally near, the first is kept. The Area refers to the caller's
// function and must not be stored.
bool InteractiveMeshSwarmControl::Detect(Area inside, Vec3 position, Vec3& nearest, SwarmFilter filter) const {
    float least = engine::kInfinity;
    for (const SwarmItem& item : swarm) {
        const float distance = engine::Length(Vec2(item.position - position));
        if (distance >= least || !item.Matches(filter) || !inside(item.position)) continue;
        least = distance;
        nearest = item.position;
    }
    return least < engine::kInfinity;
}

int InteractiveMeshSwarmControl::KillSwarm(const engine::Ref<engine::Collider>& killCollider2D, bool instant,
                                           SwarmFilter filter) {
    return killCollider2D ? Kill(InsideOf(*killCollider2D), instant, filter) : 0;
}

int InteractiveMeshSwarmControl::KillSwarm(const engine::Box& killBounds, bool instant, SwarmFilter filter) {
    return Kill([&](Vec3 point) { return killBounds.Contains(point); }, instant, filter);
}

int InteractiveMeshSwarmControl::KillSwarm(Vec3 position, float radius, bool instant, SwarmFilter filter) {
    return Kill([&](Vec3 point) { return engine::Length(Vec2(point - position)) <= radius; }, instant, filter);
}

// Counts each match, even one already dead. Without instant, a falling or fading item keeps its
// course; with it, both counters drop to zero and Rest revives the item on the next move.
int InteractiveMeshSwarmControl::Kill(Area inside, bool instant, SwarmFilter filter) {
    int killed = 0;
    for (SwarmItem& item : swarm) {
        if (!item.Matches(filter) || !inside(item.position)) continue;
        ++killed;
        item.dead = true;
        if (!instant) continue;
        item.lifetime = 0;
        item.deathDistance = 0;
    }
    return killed;
}

}  // namespace Ruvek
