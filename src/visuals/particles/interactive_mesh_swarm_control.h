#pragma once

#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/layers.h"

namespace engine {
class Collider;
class Mesh;
}  // namespace engine

namespace Ruvek {

enum class SwarmFilter { ALIVE, DEAD, IN_WATER, ALL };
enum class EmitorShape { RECTANGLE, CIRCLE };

struct SwarmItem {
    bool Matches(SwarmFilter filter) const;

    engine::Vec3 position;
    /// In units a frame, while it falls or sinks.
    engine::Vec3 velocity;
    /// Seconds from its landing to its rebirth.
    float lifetime = 0;
    bool dead = false;
    /// Its fall ends in water.
    bool inWater = false;
    bool hitWater = false;
    /// How far it still has to fall.
    float deathDistance = 0;
    /// Its own factor on much that it does, from 0.5 to 1.
    float random = 1;
};

/// Drives the particles of the emitter on its node as a swarm. They drift, now and then gather into the outline of a
/// mesh, and keep clear of the hero. Those under a finger drop, fade and are born again. Off screen it all stands
/// still.
class InteractiveMeshSwarmControl : public engine::Component {
public:
    static void Describe(engine::Type<InteractiveMeshSwarmControl>& type);

    /// Builds the swarm anew at its spawn point. The shapes stay where the node is now.
    void InitParticles();
    /// Starts the gathering over from where the particles are.
    void Restart();
    /// A point of the drifting area, measured from the node.
    engine::Vec2 GetRandomPosition() const;

    /// Whether any particle is inside. `nearest` becomes the place of the one closest to `position`, or zero.
    bool DetectSwarm(const engine::Ref<engine::Collider>& detector, engine::Vec3 position, engine::Vec3& nearest,
                     SwarmFilter filter) const;
    bool DetectSwarm(const engine::Box& detectorBounds, engine::Vec3 position, engine::Vec3& nearest,
                     SwarmFilter filter) const;

    /// Returns how many. The living are born again in the next frame; with `instant`, the falling and fading are too.
    int KillSwarm(const engine::Ref<engine::Collider>& killCollider2D, bool instant, SwarmFilter filter);
    int KillSwarm(const engine::Box& killBounds, bool instant, SwarmFilter filter);
    int KillSwarm(engine::Vec3 position, float radius, bool instant, SwarmFilter filter);

    void OnFingerDown(int fingerIndex, engine::Vec2 fingerPos);
    void OnFingerUp(int fingerIndex, engine::Vec2 fingerPos, float timeHeld);

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Optional, and used only at high quality.
    engine::Ref<engine::ParticleEmitter> splashEffect;
    int swarmSize = 50;
    EmitorShape emitorShape = EmitorShape::CIRCLE;
    /// Whether it keeps clear of the hero.
    bool react = true;
    engine::Vec3 gravity{0, -9, 0};
    /// Of the disc, and of each particle's wandering around its cell of the rectangle.
    float maxRadius = 1;
    /// Half the rectangle's size.
    float maxWidth = 1;
    float maxHeight = 1;
    int column = 8;
    /// Seconds that it takes to gather.
    float duration = 1;
    engine::Curve speedCurve = engine::Curve::Ease();
    engine::Vec3 spawnPoint;
    /// What must be in view, measured from the node.
    engine::Rect bounds{-1.5f, -1.5f, 3, 3};
    /// What the fallen land on.
    engine::LayerMask mask;
    float minFlockingTime = 4;
    float minDiffusingTime = 4;
    float renderSize = 0.2f;
    /// Only their vertices count. An empty entry is a random cloud.
    engine::List<engine::Ref<engine::Mesh>> targetMesh;
    float meshSize = 1;
    engine::List<engine::Color> colorRange;
    bool isFlocking = false;
    bool resetOnDisable = false;

private:
    using Area = engine::FunctionRef<bool(engine::Vec3)>;

    engine::Vec3 RandomPlace() const;
    engine::List<engine::Vec3> ShapeOf(const engine::Ref<engine::Mesh>& mesh) const;

    void RunPhases(float seconds);
    /// Returns how far the gathering has come, from 0 to 1.
    float RunTransition(float seconds);
    void MoveParticles(float progress, engine::Vec2 hero);
    void Fall(SwarmItem& item) const;
    void Rest(SwarmItem& item, engine::Particle& particle) const;
    void Sink(SwarmItem& item) const;
    void StrikeDown(SwarmItem& item) const;
    engine::Vec3 Gathered(int index, float progress) const;
    engine::Vec3 Drifted(int index) const;
    engine::Vec2 CellCenter(int index) const;

    bool Detect(Area inside, engine::Vec3 position, engine::Vec3& nearest, SwarmFilter filter) const;
    int Kill(Area inside, bool instant, SwarmFilter filter);

    engine::Ref<engine::ParticleEmitter> pSystem;
    int spawnerSize = 0;
    bool bestQuality = false;
    engine::List<SwarmItem> swarm;
    engine::List<engine::Particle> particles;
    engine::List<engine::List<engine::Vec3>> shapes;

    // Where each particle's way into a shape starts, passes and ends.
    engine::List<engine::Vec3> startPositions;
    engine::List<engine::Vec3> spherePositions;
    engine::List<engine::Vec3> finalPositions;
    bool isDirty = true;
    float elapsedTime = 0;
    float flockingTime = 0;
    float diffusingTime = 0;
    float totalTime = 0;

    bool mouseDown = false;
    bool catchMouseDown = false;  // Outlasts a tap that is over within one frame.
    int fingerDown = 0;
    engine::Vec3 fingerWorldStartPos;
};

}  // namespace Ruvek
