#pragma once

#include "engine/animation/rig_pose.h"
#include "engine/animation/track.h"
#include "engine/content/type_info.h"

namespace engine {

class Node;

/// The described field that a track names, on a node or one of its components. A line of memory each, as a rig walks
/// them every frame.
class alignas(64) AnimatedField {
public:
    static constexpr int kAllNumbers = -1;

    /// Throws a `ContentError` when the track leads nowhere. `number` gets the index of the `.x` or `.a` it ends in.
    AnimatedField(Node& root, const Track& track, int& number);

    bool IsSameAs(const AnimatedField& other) const;
    const ValueType& GetValueType() const { return *valueType; }
    /// How many numbers it is made of; 0 when it cannot be blended.
    int NumberCount() const { return numberCount; }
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

    // What a write reads comes first.
    RefBase owner;
    int numberCount = 0;
    /// Whether `direct` is the value itself: every link is a plain member.
    bool plain = false;
    const ValueType* valueType = nullptr;
    const FieldInfo* last = nullptr;
    /// Found once, since the owner's members never move, and only used while `owner` is alive: the value itself, or
    /// else the part of the owner or record that `last`, a property, belongs to when the links before it are plain.
    void* direct = nullptr;
    /// A field of the owner, then fields of the records inside it.
    List<const FieldInfo*> chain;
};

}  // namespace engine
