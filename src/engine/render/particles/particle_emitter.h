#pragma once

#include <cstddef>
#include <span>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/random.h"
#include "engine/render/drawer.h"

namespace engine {

class Picture;

struct Particle {
    /// From 0 at birth to 1 at death.
    float Age() const { return InverseLerp(lifetime, 0, remaining); }

    Vec3 position;  ///< In the world, or in the node's space if the emitter is not `inWorld`.
    Vec2 velocity;
    Color color;
    float size = 1;  ///< Of the picture's longer side.
    float angle = 0;
    float spin = 0;
    float lifetime = 1;
    float remaining = 1;
};

/// An emitter's particles, kept as two arrays: what each frame moves, and what only drawing reads. A frame that moves
/// them then reads a little over half as many lines.
class ParticleList {
public:
    class Iterator {
    public:
        using value_type = Particle;
        using difference_type = std::ptrdiff_t;

        Particle operator*() const { return list->At(index); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) { return {list, index++}; }
        bool operator==(const Iterator&) const = default;

        const ParticleList* list = nullptr;
        std::size_t index = 0;
    };

    int Count() const { return static_cast<int>(motions.size()); }
    bool empty() const { return motions.empty(); }
    Particle operator[](int index) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, motions.size()}; }

private:
    friend class ParticleEmitter;

    struct Motion {
        Vec3 position;
        Vec2 velocity;
        float angle;
        float spin;
        float remaining;
    };
    struct Look {
        Color color;
        float size;
        float lifetime;
    };

    Particle At(std::size_t index) const;
    void clear();
    void push_back(const Particle& particle);
    void assign(std::span<const Particle> particles);
    /// Drops those whose lives are over, keeping the order.
    void RemoveDead();

    List<Motion> motions;
    List<Look> looks;
};

/// A particle system: it gives birth to small pictures, moves them and draws them. See docs/content/particles.md.
/// It has a random stream of its own. Going inactive stops it and removes its particles.
class ParticleEmitter : public Drawer {
public:
    static void Describe(Type<ParticleEmitter>& type);

    /// Starts a round: the `burst`, then `rate` for the `duration`. A loop that is playing already just goes on.
    void Play();
    /// Ends the round; the particles live out their lives.
    void Stop();
    bool IsPlaying() const { return playing; }
    void Clear();

    /// Gives birth at once, whether or not it is playing or `emitting`.
    void Emit(int count);

    const ParticleList& Particles() const { return particles; }
    /// Replaces all particles. They are drawn just as given in this frame, and live on as usual from the next.
    void SetParticles(std::span<const Particle> newParticles);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    std::optional<Box> LocalBounds() override;
    void Paint(Painter& painter) override;
    Mat4 ToWorld() const override;

    /// Empty for a plain disc.
    Ref<Picture> picture;
    int limit = 500;
    bool playOnEnable = true;
    bool prewarm = false;  ///< A loop starts as if it had been playing for a lifetime.

    // What a particle is born with. Each `Vec2` but `area` is the least and the most of a random value.
    Vec2 area;  ///< The size of a rectangle around the node.
    float radius = 0;
    float lifetime = 1;
    float lifetimeSpread = 0;  ///< The share by which a life may be shorter.
    float direction = 90;
    float spread = 360;
    Vec2 speed{1, 1};
    Vec2 size{0.1f, 0.1f};
    Vec2 angle;
    Vec2 spin;
    List<Color> colors;

    // What happens to it. The curves are only read for drawing.
    Curve sizeOverLife = Curve::Flat(1);
    Gradient colorOverLife;
    Vec2 gravity;  ///< In the world.
    float drag = 0;
    float flutter = 0;  ///< How hard it is blown about.

    // The round, last, beside the state that each late frame of a playing emitter reads with it. The space that the
    // particles live in is read there too, so it sits here rather than with the picture.
    bool inWorld = true;
    bool emitting = true;  ///< While it is off a round goes on, but nothing is born.
    bool looping = true;
    float duration = 1;
    float rate = 10;
    int burst = 0;
    float playbackSpeed = 1;

private:
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void RunRound(float seconds);
    Particle Newborn();
    const Picture& Look() const;

    bool filledByHand = false;
    bool playing = false;
    bool burstDue = false;
    float roundTime = 0;
    float birthsOwed = 0;
    ParticleList particles;
    /// Only births read it.
    RandomStream random{CreationRank()};
};

}  // namespace engine
