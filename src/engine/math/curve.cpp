#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace engine {
namespace {

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    if (std::isinf(from.slopeOut) || std::isinf(to.slopeIn)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float leaving = from.slopeOut * span - rise;
    const float arriving = to.slopeIn * span - rise;
    return from.value + t * (rise + (1 - t) * (leaving * (1 - t) - arriving * t));
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) Add(key);
}

Curve Curve::Flat(float value) {
    return Line(0, value, 1, value);
}

Curve Curve::Line(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::Ease(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

float Curve::At(float time) const {
    if (Empty()) return 0;
    time = Folded(time);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(next[-1], *next, time);
}

void Curve::Add(Key key) {
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
}

float Curve::Folded(float time) const {
    if (ends == Ends::Hold) return time;
    const float start = keys.front().time;
    const float length = EndTime() - start;
    return start + (ends == Ends::Loop ? Wrap(time - start, length) : PingPong(time - start, length));
}

}  // namespace engine
