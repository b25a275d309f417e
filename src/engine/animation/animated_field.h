#pragma once

#include "engine/animation/rig_pose.h"
#include "engine/animation/track.h"
#include "engine/content/type_info.h"

namespace engine {

class Node;

/// The described field that a track names, on a node or one of its components.
class AnimatedField {
public:
    static constexpr int kAllNumbers = -1;

    /// Throws a `ContentError` when the track leads nowhere. `number` gets the index of the `.x` or `.a` it ends in.
    AnimatedField(Node& root, const Track& track, int& number);

    bool IsSameAs(const AnimatedField& other) const;
    const ValueType& GetValueType() const { return *chain.back()->type; }
    /// How many numbers it is made of; 0 when it cannot be blended.
    int NumberCount() const;
    /// The value it had when it was found.
    PosedField Rest() const { return {.numbers = rest.numbers, .stepped = &rest}; }

    /// Writes what the pose drives, and what the one before drove, so that a field let go returns to rest.
    void Write(const PosedField& posed);

private:
    Value Get(Instance instance, int depth) const;
    void Set(Instance instance, int depth, const Value& value) const;

    RefBase owner;
    /// A field of the owner, then fields of the records inside it.
    List<const FieldInfo*> chain;
    Value rest;
    unsigned lastDriven = 0;
};

}  // namespace engine
