#pragma once

#include <memory>

#include "engine/animation/rig_pose.h"
#include "engine/animation/track.h"
#include "engine/content/type_info.h"

namespace engine {

class Node;

/// The described field that a track names, on a node or one of its components. Two to a line of memory, as a rig walks
/// them every frame.
class alignas(32) AnimatedField {
public:
    static constexpr int kAllNumbers = -1;

    /// Throws a `ContentError` when the track leads nowhere. `number` gets the index of the `.x` or `.a` it ends in.
    AnimatedField(Node& root, const Track& track, int& number);

    bool IsSameAs(const AnimatedField& other) const;
    const ValueType& GetValueType() const { return *last->type; }
    /// How many numbers it is made of; 0 when it cannot be blended.
    int NumberCount() const;
    /// What it is now; empty once its owner is gone.
    Value Read() const;

    /// Writes the numbers of `posed` that `due` names, or its step among `steps`; the rig says which are due.
    void Write(const PosedField& posed, unsigned due, const List<Value>& steps);

private:
    void FindMember(Object& object);
    Value Get(Instance instance, int depth) const;
    void Set(Instance instance, int depth, const Value& value) const;
    Value Get(Object& object) const;
    void Set(Object& object, const Value& value) const;

    /// Whether every link, `last` too, is a plain member.
    bool IsPlain() const { return direct && last->locate; }

    // What a write reads comes first.
    RefBase owner;
    const FieldInfo* last = nullptr;
    /// Found once, since the owner's members never move, and only used while `owner` is alive: the part of the owner
    /// or record that `last` belongs to, when the links before it are plain.
    void* direct = nullptr;
    /// A field of the owner, then fields of the records inside it. Kept apart, since only binding and the fields
    /// that `direct` cannot reach read it.
    std::unique_ptr<List<const FieldInfo*>> chain;
};

}  // namespace engine
