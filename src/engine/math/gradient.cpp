/*
 * Blends colours between stops kept in order of position, and reads the stops from content: one
 * colour, a map from positions to colours, or a list spread evenly. Read fills a separate gradient
 * first, so an error leaves the old one untouched.
 */
#include "engine/math/gradient.h"

#include <algorithm>

#include "engine/content/reader.h"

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
    // Here previous.position <= position < next->position, so the range is never empty, even
    // beside a hard edge.
    return Lerp(previous.color, next->color, InverseLerp(previous.position, next->position, position));
}

void Gradient::Add(Stop stop) {
    stops.insert(std::ranges::upper_bound(stops, stop.position, {}, &Stop::position), stop);
}

void Gradient::Read(const Data& data, Reader& reader) {
    Gradient read;
    if (data.IsScalar()) {
        read.Add({0, reader.Read<Color>(data)});
    } else if (data.IsMap()) {
        for (const Data& entry : data.AsMap()) {
            // The map's key is plain text; wrapped as a scalar it can be parsed by AsFloat, and
            // keeps the entry's file and line.
            const Data position{.kind = Data::Kind::Scalar, .line = entry.line, .file = entry.file, .text = entry.key};
            read.Add({position.AsFloat(), reader.Read<Color>(entry)});
        }
    } else {
        const float last = static_cast<float>(data.items.size()) - 1;
        for (const Data& entry : data.AsList()) {
            // The number of stops so far is the entry's index: three colours land at 0, 0.5 and 1.
            read.Add({InverseLerp(0, last, static_cast<float>(read.stops.size())), reader.Read<Color>(entry)});
        }
    }
    *this = std::move(read);
}

}  // namespace engine
