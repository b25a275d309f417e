/*
 * Evaluates curves made of cubic pieces between keys, and reads them from content. A lookup finds
 * the two keys around a time by binary search and hands them to Hermite; the member At first folds
 * the time according to the curve's ends, while the static versions take it as it is. All of this
 * needs keys in order of time, which Add keeps up by inserting and ReadKeys enforces by throwing.
 * Read assigns the curve only once everything has parsed, so a failed read leaves the old one as
 * it was.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/content/reader.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    // Has to come before the arithmetic, which would turn infinite slopes or times into NaN.
    if (std::isinf(from.slopeOut) || std::isinf(to.slopeIn)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    // These two say how far each slope, followed over the whole span, would miss the later key's
    // value. Both are 0 on a straight line, which leaves value + t * rise.
    const float leaving = from.slopeOut * span - rise;
    const float arriving = to.slopeIn * span - rise;
    // From 0 to 1 with both slopes 0, rise is 1 and the other two are -1, so t = 0.25 gives 0.25 *
    // (1 + 0.75 * (-0.75 + 0.25)) = 0.15625.
    return from.value + t * (rise + (1 - t) * (leaving * (1 - t) - arriving * t));
}

enum class Shape { Smooth, Linear, Steps };

/// The slope from key `index` to the next; 0 off the ends and across a jump.
float Secant(const List<Curve::Key>& keys, int index) {
    if (!keys.HasIndex(index) || !keys.HasIndex(index + 1)) return 0;
    const float span = keys[index + 1].time - keys[index].time;
    return span > 0 ? (keys[index + 1].value - keys[index].value) / span : 0;
}

void ChooseSlopes(Curve::Key& key, Shape shape, float before, float after) {
    switch (shape) {
        // Slopes of 1 and 3 give 1.5. Where the signs differ or one is 0, as at the first and last
        // key, the curve goes level, which also avoids dividing by zero.
        case Shape::Smooth:
            // The harmonic mean never carries the curve beyond its keys.
            key.slopeIn = key.slopeOut = before * after > 0 ? 2 * before * after / (before + after) : 0;
            break;
        // Each side keeps its own slope, so that the pieces are straight and meet in a corner.
        case Shape::Linear:
            key.slopeIn = before;
            key.slopeOut = after;
            break;
        case Shape::Steps: key.slopeIn = key.slopeOut = kInfinity; break;
    }
}

List<Curve::Key> ReadKeys(const Data& data, Shape shape) {
    const std::vector<Data>& rows = data.AsList();
    List<Curve::Key> keys;
    for (const Data& row : rows) {
        if (!row.IsList() || row.items.size() < 2 || row.items.size() > 4) {
            throw ContentError(row, "a curve's key is [time, value], with up to two slopes after it");
        }
        const float time = row.items[0].AsFloat();
        // Equal times pass, since they make a jump.
        if (!std::isfinite(time) || (!keys.empty() && time < keys.back().time)) {
            throw ContentError(row, "a curve's keys must be in order of time");
        }
        keys.push_back({time, row.items[1].AsFloat()});
    }
    // A second pass, because a key's slopes depend on the key after it. Each row gave exactly one
    // key, so the indices match.
    for (int i = 0; i < keys.Count(); ++i) {
        if (const std::vector<Data>& numbers = rows[i].items; numbers.size() > 2) {
            keys[i].slopeIn = numbers[2].AsFloat();
            // With three numbers the third is both slopes; with four the last is the slope out.
            keys[i].slopeOut = numbers.back().AsFloat();
        } else {
            ChooseSlopes(keys[i], shape, Secant(keys, i - 1), Secant(keys, i));
        }
    }
    return keys;
}

Curve ReadPreset(const Data& data) {
    if (data.text == "linear") return Curve::Line();
    if (data.text == "ease") return Curve::Ease();
    // With slopes 0 and 2 the cubic reduces to t * t, so 0.5 gives 0.25; easeOut is the same curve
    // turned around.
    if (data.text == "easeIn") return {{0, 0, 0, 0}, {1, 1, 2, 2}};
    if (data.text == "easeOut") return {{0, 0, 2, 2}, {1, 1, 0, 0}};
    return Curve::Flat(data.AsFloat());
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) Add(key);
}

Curve Curve::Flat(float value) {
    return Line(0, value, 1, value);
}

Curve Curve::Line(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero; the two keys then form a jump.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::Ease(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

float Curve::At(float time) const {
    // Folded reads the first key, so the empty curve has to be caught before it.
    return Empty() ? 0 : At(keys, Folded(time));
}

float Curve::At(std::span<const Key> ordered, float time) {
    if (ordered.empty()) return 0;
    // Finds the first key strictly later than the time, so at a jump the last of the equal keys
    // counts, and the span given to Hermite is never zero.
    const auto next = std::ranges::upper_bound(ordered, time, {}, &Key::time);
    if (next == ordered.begin()) return next->value;
    if (next == ordered.end()) return ordered.back().value;
    return Hermite(next[-1], *next, time);
}

float Curve::At(std::span<const Key> ordered, float time, Piece& piece) {
    // Nothing here notices that the keys have changed: whoever changes them has to pass a fresh
    // Piece, or the old values go on.
    if (piece.Holds(time)) return piece.At(time);
    if (ordered.empty()) return 0;
    const auto next = std::ranges::upper_bound(ordered, time, {}, &Key::time);
    // Beyond an end the piece is flat, which an infinite slope out says.
    if (next == ordered.begin()) {
        piece = {-kInfinity, next->time, next->value, kInfinity};
    } else if (next == ordered.end()) {
        piece = {ordered.back().time, kInfinity, ordered.back().value, kInfinity};
    } else {
        piece = {next[-1].time, next->time, next[-1].value, next[-1].slopeOut, next->value, next->slopeIn};
    }
    return piece.At(time);
}

float Curve::Piece::At(float time) const {
    // The zeros stand for slopes on the outer sides, which Hermite does not read.
    return Hermite({start, startValue, 0, slopeOut}, {end, endValue, slopeIn, 0}, time);
}

void Curve::Add(Key key) {
    // Goes in after keys of the same time, so the order of adding decides which way a jump goes.
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
}

void Curve::Read(const Data& data, Reader& reader) {
    if (data.IsScalar()) {
        *this = ReadPreset(data);
        return;
    }
    Curve read;
    if (data.IsMap()) {
        data.AllowOnly({"smooth", "linear", "steps", "ends"});
        // Together with AllowOnly this leaves exactly one shape: "ends" alone has one entry where
        // two are needed, and throws.
        if (data.items.size() != (data.Find("ends") ? 2 : 1)) {
            throw ContentError(data, "a curve needs exactly one of smooth, linear and steps");
        }
        if (const Data* rows = data.Find("smooth")) read.keys = ReadKeys(*rows, Shape::Smooth);
        if (const Data* rows = data.Find("linear")) read.keys = ReadKeys(*rows, Shape::Linear);
        if (const Data* rows = data.Find("steps")) read.keys = ReadKeys(*rows, Shape::Steps);
        reader.ReadIfThere(data, "ends", read.ends);
    } else {
        read.keys = ReadKeys(data, Shape::Smooth);
    }
    *this = std::move(read);
}

float Curve::Folded(float time) const {
    if (ends == Ends::Hold) return time;
    const float start = keys.front().time;
    const float length = EndTime() - start;
    // With keys from 1 to 3, a time of 3.5 becomes 1.5 in a loop and 2.5 in a ping-pong. A single
    // key has length 0, and every time folds to its own.
    return start + (ends == Ends::Loop ? Wrap(time - start, length) : PingPong(time - start, length));
}

}  // namespace engine
