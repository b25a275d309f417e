#include "engine/math/gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<Stop> stops) {
    for (const Stop& stop : stops) Add(stop);
}

Color Gradient::At(float position) const {
    if (stops.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (next == stops.begin()) return next->color;
    const Stop& previous = next[-1];
    if (next == stops.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.position, next->position, position));
}

void Gradient::Add(Stop stop) {
    stops.insert(std::ranges::upper_bound(stops, stop.position, {}, &Stop::position), stop);
}

}  // namespace engine
