/*
 * Ties an animation track to one field of a node or component, then reads and writes through that
 * tie. The constructor resolves the track's paths into `owner`, the `chain` of fields that leads
 * to the value, and `last`, its end; a path that does not fit throws there, so later calls look up
 * no names. `FindMember` tries to shorten the chain to `direct`, the address of the record that
 * holds `last`. Without it, the recursive `Get` and `Set` walk the chain on each access. While
 * `owner` has no target, `Read` gives an empty `Value` and `Write` does nothing.
 */
#include "engine/animation/animated_field.h"

#include <fmt/core.h>

#include <sstream>
#include <utility>

#include "engine/content/value_type.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// By its path, or by its name alone when that is unique below `root`.
Node& FindNode(Node& root, const Track& track) {
    if (const Ref<Node> node = root.Find(track.nodePath)) return *node;
    List<Node*> matches;
    root.Walk(Search::All, [&](Node& node) {
        if (node.Name() == track.nodePath) matches.push_back(&node);
        return true;
    });
    // A name that occurs twice is refused rather than settled by order, and the message tells this
    // from a name that is missing.
    if (matches.Count() == 1) return *matches[0];
    throw ContentError(track.where, fmt::format("{} node \"{}\" below {}", matches.empty() ? "no" : "more than one",
                                                track.nodePath, root.Label()));
}

List<std::string> SplitFieldPath(const std::string& path) {
    // A bare axis is short for the node's position, so "y" and "position.y" give the same names.
    if (path == "x" || path == "y" || path == "z") return {"position", path};
    List<std::string> names;
    std::istringstream stream(path);
    for (std::string name; std::getline(stream, name, '.');) names.push_back(name);
    return names;
}

/// Takes the component's class off `names` if they begin with one.
Object* FindOwner(Node& node, List<std::string>& names) {
    if (names.empty()) return nullptr;
    const TypeInfo* type = TypeInfo::Find(names[0]);
    // `names` belongs to the caller, who goes on with what is left. A path that held nothing but
    // the class ends at the next line.
    if (type) names.RemoveAt(0);
    if (names.empty()) return nullptr;
    // Without a class the node itself goes first and hides a field of the same name in its
    // components. With a class only components are searched, and the first match in their order is
    // taken.
    if (!type && node.GetType().FindField(names[0])) return &node;
    for (const Ref<Component>& component : node.Components()) {
        const TypeInfo& own = component->GetType();
        if ((!type || own.Is(*type)) && own.FindField(names[0])) return component.Get();
    }
    return nullptr;
}

// Zero stands for a kind that is not made of floats; `Write` then replaces the value whole, by a
// step.
int CountNumbers(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Float: return 1;
        case Value::Kind::Vec2: return 2;
        case Value::Kind::Vec3: return 3;
        case Value::Kind::Vec4:
        case Value::Kind::Color: return 4;
        default: return 0;
    }
}

// `numbers` is left out, as this is only asked about kinds that have none.
bool SameStep(const Value& a, const Value& b) {
    return a.integer == b.integer && a.text == b.text && a.object.Target() == b.object.Target();
}

}  // namespace

AnimatedField::AnimatedField(Node& root, const Track& track, int& number) {
    Node& node = FindNode(root, track);
    const auto failure = [&](std::string_view problem) {
        return ContentError(track.where, fmt::format("\"{}\" of {} {}", track.fieldPath, node.Label(), problem));
    };

    List<std::string> names = SplitFieldPath(track.fieldPath);
    Object* object = FindOwner(node, names);
    if (!object) throw failure("is no field");
    owner = *object;

    chain = std::make_unique<List<const FieldInfo*>>();
    // Descends while the field is a record and names are left. For "position.y", `position` goes
    // into the chain and, not being a record, ends the loop; "y" remains for the number below.
    // `FindOwner` has made sure of a first name and its field, so the chain is never empty
    // afterwards.
    for (const TypeInfo* type = &object->GetType(); type && !names.empty(); names.RemoveAt(0)) {
        chain->push_back(type->FindField(names[0]));
        if (!chain->back()) throw failure("is no field");
        type = chain->back()->type->Record();
    }
    last = chain->back();
    if (last->type->kind == Value::Kind::None) throw failure("cannot be animated");

    number = kAllNumbers;
    if (!names.empty()) {
        const std::string_view letters = GetValueType().kind == Value::Kind::Color ? "rgba" : "xyzw";
        // Only as many letters count as the field has numbers: a `Vec2` takes x and y but not z,
        // and a field without numbers takes no letter at all.
        const std::size_t index = letters.substr(0, NumberCount()).find(names[0]);
        if (names.Count() > 1 || names[0].size() != 1 || index == letters.npos) throw failure("is no field");
        number = static_cast<int>(index);
    }
    // Has to come last, since it follows `chain` and `last`.
    FindMember(*object);
}

void AnimatedField::FindMember(Object& object) {
    // A link that is a property hands out a copy, which cannot be kept.
    Instance instance(object);
    for (int depth = 0; depth + 1 < chain->Count(); ++depth) {
        const FieldInfo& field = *(*chain)[depth];
        // A field may be declared in a base class, whose part of the object can lie at another
        // address; `locate` needs the address of that part.
        void* self = instance.type->Upcast(instance.address, *field.owner);
        if (!field.locate || !self) return;
        instance = {*field.type->Record(), field.locate(field, self)};
    }
    // This address is kept between calls, so it relies on the nested records staying where they
    // are for as long as the owner lives.
    direct = instance.type->Upcast(instance.address, *last->owner);
}

bool AnimatedField::IsSameAs(const AnimatedField& other) const {
    // The number is not compared: tracks for x and for y of one field count as the same field.
    return owner.Target() == other.owner.Target() && *chain == *other.chain;
}

int AnimatedField::NumberCount() const {
    return CountNumbers(last->type->kind);
}

Value AnimatedField::Read() const {
    Object* object = owner.Target();
    return object ? Get(*object) : Value();
}

// Bit i of `due` releases number i: with `due` at 2 only y is written, and the others keep their
// present values.
void AnimatedField::Write(const PosedField& posed, unsigned due, const List<Value>& steps) {
    Object* object = owner.Target();
    // This check must come before any use of `direct`, which points into the owner and is
    // worthless once that is gone.
    if (!object) return;
    // Numbers and flags, the most of what is animated, are reached without making a `Value`.
    if (direct && last->HasNumbers()) return last->WriteNumbers(direct, posed.numbers, due);
    if (direct && last->IsFlag()) return last->WriteFlag(direct, steps[posed.stepped].integer != 0);

    Value value = Get(*object);
    const int numberCount = NumberCount();
    if (numberCount == 0) {
        const Value& step = steps[posed.stepped];
        // An equal value is not set again, which spares a property the call of its setter.
        if (!SameStep(value, step)) Set(*object, step);
        return;
    }
    // Kept to find out whether anything changed; if not, the field is not set.
    const Vec4 before = value.numbers;
    for (int i = 0; i < numberCount; ++i) {
        if (due & (1u << i)) value.numbers[i] = posed.numbers[i];
    }
    if (value.numbers != before) Set(*object, value);
}

Value AnimatedField::Get(Object& object) const {
    if (IsPlain()) return last->type->ToValue(last->locate(*last, direct));
    if (direct) return last->Get({*last->owner, direct});
    return Get(object, 0);
}

void AnimatedField::Set(Object& object, const Value& value) const {
    if (IsPlain()) return last->type->FromValue(value, last->locate(*last, direct));
    if (direct) return last->Set({*last->owner, direct}, value);
    Set(object, 0, value);
}

Value AnimatedField::Get(Instance instance, int depth) const {
    const FieldInfo& field = *(*chain)[depth];
    if (depth + 1 == chain->Count()) return field.Get(instance);
    Value value;
    // The record is only used inside the callback, so the value is copied out to `value` before
    // `View` returns.
    field.View(instance, [&](void* record) { value = Get({*field.type->Record(), record}, depth + 1); });
    return value;
}

void AnimatedField::Set(Instance instance, int depth, const Value& value) const {
    const FieldInfo& field = *(*chain)[depth];
    if (depth + 1 == chain->Count()) return field.Set(instance, value);
    // The edits nest: for a chain a, b, c, `a` is opened, `b` is opened within it, and `c` is set
    // while both are still open. Using `View` here could leave the change in a copy.
    field.Edit(instance, [&](void* record) { Set({*field.type->Record(), record}, depth + 1, value); });
}

}  // namespace engine
