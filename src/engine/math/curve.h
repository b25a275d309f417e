#pragma once

#include <initializer_list>
#include <span>

#include "engine/base/list.h"

namespace engine {

struct Data;
class Reader;

/// A value over time, as cubic pieces between keys. It may leave 0..1.
class Curve {
public:
    /// An infinite slope holds the earlier key's value until the later key.
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;

        bool operator==(const Key&) const = default;
    };

    /// What happens before the first key and after the last.
    enum class Ends { Hold, Loop, PingPong };

    /// Without keys a curve is 0 everywhere.
    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    static Curve Flat(float value);
    static Curve Line(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    /// Starts and ends at rest.
    static Curve Ease(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    /// The stretch between two neighbouring keys, or beyond an end, copied out of the keys, so that a reader who keeps
    /// it reads no keys again while the time stays within it.
    struct Piece {
        bool Holds(float time) const { return start <= time && time < end; }
        float At(float time) const;

        /// Holds no time until it is made.
        float start = 0;
        float end = 0;
        float startValue = 0;
        float slopeOut = 0;
        float endValue = 0;
        float slopeIn = 0;
    };

    float At(float time) const;
    /// What keys in order of time give, held beyond both ends; 0 without keys.
    static float At(std::span<const Key> ordered, float time);
    /// The same, through `piece`, which is made again when it does not hold `time`.
    static float At(std::span<const Key> ordered, float time, Piece& piece);

    /// Keys are kept in order of time. Two at the same time make a jump.
    void Add(Key key);
    const List<Key>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }

    /// The time of the last key, or 0.
    float EndTime() const { return Empty() ? 0 : keys.back().time; }

    /// The forms are in docs/content/curves.md.
    void Read(const Data& data, Reader& reader);

    bool operator==(const Curve&) const = default;

    Ends ends = Ends::Hold;

private:
    float Folded(float time) const;

    List<Key> keys;
};

}  // namespace engine
