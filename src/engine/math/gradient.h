#pragma once

#include <initializer_list>

#include "engine/base/list.h"
#include "engine/math/color.h"

namespace engine {

struct Data;
class Reader;

/// Colours blended along a line, usually from 0 to 1. The first and last hold beyond it.
class Gradient {
public:
    struct Stop {
        float position = 0;
        Color color;

        bool operator==(const Stop&) const = default;
    };

    /// Without stops a gradient is white everywhere.
    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops);

    Color At(float position) const;

    /// Stops are kept in order. Two at the same position make a hard edge.
    void Add(Stop stop);
    const List<Stop>& Stops() const { return stops; }

    /// The forms are in docs/content/curves.md.
    void Read(const Data& data, Reader& reader);

    bool operator==(const Gradient&) const = default;

private:
    List<Stop> stops;
};

}  // namespace engine
