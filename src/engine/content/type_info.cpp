/*
 * Keeps the runtime description of classes: their bases, fields and operations, found by name and
 * used on objects through untyped pointers. Classes register a describing function early, and All
 * runs these on first use and sorts the results for Find. Every access to a field or method first
 * moves the object's address to the part that owns it, then goes through the stored function
 * pointers. Searches by name and casts to a kind are cached in each type, and adding a base or an
 * operation discards the name cache.
 */
#include "engine/content/type_info.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/content/value_type.h"

namespace engine {
namespace {

// Classes register while the program's globals are still being made, but are described only on first use.
std::vector<const TypeInfo& (*)()>& Registered() {
    // Made on the first call, so a class registered from another file's globals finds a finished
    // vector whatever the order of initialisation.
    static std::vector<const TypeInfo& (*)()> describers;
    return describers;
}

// A base may lie at another address than the whole object, and the stored accessors cast their
// pointer unchecked, so they must be given exactly the owner's part.
void* PartOf(Instance instance, const TypeInfo& owner) {
    void* part = instance.type->Upcast(instance.address, owner);
    if (!part) throw std::invalid_argument(fmt::format("a {} is not a {}", instance.type->Name(), owner.Name()));
    return part;
}

template <class V>
Vec4 NumbersOf(const V& value) {
    // Unused components become zero. They are never written either, so they cannot make the
    // comparison in WriteNumbersOf differ.
    if constexpr (std::is_same_v<V, float>) return {value, 0, 0, 0};
    if constexpr (std::is_same_v<V, Vec2>) return {value, 0, 0};
    if constexpr (std::is_same_v<V, Vec3>) return {value, 0};
    if constexpr (std::is_same_v<V, Vec4>) return value;
    if constexpr (std::is_same_v<V, Color>) return {value.r, value.g, value.b, value.a};
}

template <class V>
V FromNumbers(const Vec4& numbers) {
    if constexpr (std::is_same_v<V, float>) return numbers.x;
    if constexpr (std::is_same_v<V, Color>) return Color{numbers.x, numbers.y, numbers.z, numbers.w};
    if constexpr (!std::is_same_v<V, float> && !std::is_same_v<V, Color>) return V(numbers);
}

/// The value is read once, and written through its setter only when it changes, just as `Get` then `Set` would.
template <class V>
void WriteNumbersOf(const FieldInfo& field, void* self, const Vec4& numbers, unsigned due) {
    // `self` must already be the part of the field's owner. A plain member is reached directly,
    // while a property has no `locate` and goes through its accessors.
    V* const member = field.locate ? static_cast<V*>(field.locate(field, self)) : nullptr;
    V value{};
    if (member) {
        value = *member;
    } else {
        field.get(field, self, &value);
    }
    const Vec4 before = NumbersOf(value);
    Vec4 after = before;
    // The number of components, which limits the bits of `due` that count. Bit i lets component i
    // through: a Vec3 of (1, 2, 3) given (9, 9, 9) with bits 0 and 2 set becomes (9, 2, 9).
    constexpr int kCount = sizeof(V) / sizeof(float);
    for (int i = 0; i < kCount; ++i) {
        if (due & (1u << i)) after[i] = numbers[i];
    }
    if (after == before) return;
    value = FromNumbers<V>(after);
    if (member) {
        *member = value;
    } else {
        field.set(field, self, &value);
    }
}

// The counterpart of WriteNumbersOf for a bool, with the same rule that a setter runs only on a
// change.
void WriteFlag(const FieldInfo& field, void* self, bool on) {
    bool* const member = field.locate ? static_cast<bool*>(field.locate(field, self)) : nullptr;
    bool value = false;
    if (member) {
        value = *member;
    } else {
        field.get(field, self, &value);
    }
    if (value == on) return;
    if (member) {
        *member = on;
    } else {
        field.set(field, self, &on);
    }
}

// Null for kinds that are not made of floats, so a field's `writeNumbers` has to be checked before
// use.
decltype(FieldInfo::writeNumbers) NumberWriterFor(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Float: return &WriteNumbersOf<float>;
        case Value::Kind::Vec2: return &WriteNumbersOf<Vec2>;
        case Value::Kind::Vec3: return &WriteNumbersOf<Vec3>;
        case Value::Kind::Vec4: return &WriteNumbersOf<Vec4>;
        case Value::Kind::Color: return &WriteNumbersOf<Color>;
        default: return nullptr;
    }
}

}  // namespace

// For a plain member `look` gets the member itself, and changes to it last. For a property it gets
// a temporary filled by the getter, and changes are lost unless Edit passes them to the setter.
void FieldInfo::View(Instance instance, FunctionRef<void(void*)> look) const {
    void* self = PartOf(instance, *owner);
    if (locate) return look(locate(*this, self));
    type->WithDefault([&](void* value) {
        get(*this, self, value);
        look(value);
    });
}

void FieldInfo::Edit(Instance instance, FunctionRef<void(void*)> change) const {
    View(instance, [&](void* value) {
        change(value);
        // Not reached when `change` throws, so a property then keeps its old value, whereas a
        // plain member may already be partly changed.
        if (set) set(*this, PartOf(instance, *owner), value);
    });
}

Value FieldInfo::Get(Instance instance) const {
    Value result;
    View(instance, [&](void* value) { result = type->ToValue(value); });
    return result;
}

void FieldInfo::Set(Instance instance, const Value& source) const {
    Edit(instance, [&](void* value) { type->FromValue(source, value); });
}

// Surplus arguments are allowed and ignored; too few never match.
bool OperationInfo::Accepts(std::span<const Value> arguments) const {
    return parameters.size() <= arguments.size() &&
           std::equal(parameters.begin(), parameters.end(), arguments.begin(),
                      [](const ValueType* parameter, const Value& argument) { return parameter->Accepts(argument); });
}

void OperationInfo::Call(Object* target, std::span<const Value> arguments) const {
    // The stored function reads its arguments without checking their number, so this has to come
    // first. `target` may be null only for a static operation.
    if (!Accepts(arguments)) throw std::invalid_argument(fmt::format("wrong arguments for {}.{}", owner->Name(), name));
    invoke(*this, isStatic ? nullptr : PartOf(*target, *owner), arguments.data());
}

TypeInfo::TypeInfo(const std::type_info& type) : name(NameOf(type)) {}
// The search cache, made on first use. Entries of an unordered_map stay where they are when it
// grows, so `lastAsked` remains valid until the whole cache is dropped. The transparent hash lets
// a string_view be looked up without building a string.
struct TypeInfo::Lookups {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    /// By name, the operations that a search of this type and then of its bases meets, in that order.
    std::unordered_map<std::string, std::vector<const OperationInfo*>, Hash, std::equal_to<>> operations;
    /// The same name tends to be asked again and again, and comparing is quicker than hashing.
    const decltype(operations)::value_type* lastAsked = nullptr;
};

// Defined here because destroying the cache needs the complete Lookups.
TypeInfo::~TypeInfo() = default;

// Only stores the function. The result is there so that a static variable can be initialised by
// the call.
bool TypeInfo::Register(const TypeInfo& (*describe)()) {
    Registered().push_back(describe);
    return true;
}

const std::vector<const TypeInfo*>& TypeInfo::All() {
    // Built once, so a class registered after the first call is not included. Find relies on the
    // order by name, and sorting also puts equal names side by side for the check below.
    static const std::vector<const TypeInfo*> all = [] {
        std::vector<const TypeInfo*> types;
        for (const auto describe : Registered()) types.push_back(&describe());
        std::ranges::sort(types, {}, &TypeInfo::name);
        const auto twin = std::ranges::adjacent_find(types, {}, &TypeInfo::name);
        if (twin != types.end()) throw std::logic_error(fmt::format("two classes are registered as {}", (*twin)->name));
        return types;
    }();
    return all;
}

const TypeInfo* TypeInfo::Find(std::string_view typeName) {
    const auto found = std::ranges::lower_bound(All(), typeName, {},
                                                [](const TypeInfo* type) -> std::string_view { return type->name; });
    // The search gives the first name that is not less than the wanted one, which may be a
    // different name or the end.
    return found != All().end() && (*found)->name == typeName ? *found : nullptr;
}

std::string TypeInfo::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view full = readable ? readable.get() : type.name();
    // Drops the namespaces: "engine::Node" becomes "Node". Without a colon rfind gives npos, and
    // adding 1 wraps to 0, which keeps the whole name. Classes of the same name in two namespaces
    // therefore collide in All.
    return std::string(full.substr(full.rfind(':') + 1));
}

bool TypeInfo::Is(const TypeInfo& other) const {
    return this == &other || std::ranges::any_of(bases, [&](const BaseInfo& base) { return base.type->Is(other); });
}

Object& TypeInfo::Create() const {
    // Abstract classes, and those without a default constructor, have no `create`.
    if (!create) throw std::invalid_argument(fmt::format("a {} cannot be made on its own", name));
    Object* object = create();
    // Marks the object as made by this type, which lets CastToKind use the type's cached offsets.
    object->objectType = this;
    return *object;
}

void* TypeInfo::Upcast(void* self, const TypeInfo& wanted) const {
    if (this == &wanted) return self;
    for (const BaseInfo& base : bases) {
        // Each step adjusts the pointer for one level of inheritance, so `self` has to point at
        // this type's own part.
        if (void* part = base.type->Upcast(base.upcast(self), wanted)) return part;
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // A field of the class itself hides an inherited one of the same name. ForEachField, by
    // contrast, visits both, the inherited one first.
    if (const auto own = std::ranges::find(fields, fieldName, &FieldInfo::name); own != fields.end()) return &*own;
    for (const BaseInfo& base : bases) {
        if (const FieldInfo* inherited = base.type->FindField(fieldName)) return inherited;
    }
    return nullptr;
}

void TypeInfo::ForEachField(FunctionRef<void(const FieldInfo&)> visit) const {
    for (const BaseInfo& base : bases) base.type->ForEachField(visit);
    for (const FieldInfo& field : fields) visit(field);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName,
                                             FunctionRef<bool(const OperationInfo&)> suits) const {
    // The first of those with the most parameters: the type's own come before its bases'.
    const OperationInfo* best = nullptr;
    for (const OperationInfo* candidate : OperationsNamed(operationName)) {
        // Only a strictly longer candidate replaces the best, so the earlier one wins a tie. With
        // 0, 1 and 1 parameters, all suitable, the second is returned. `suits` is asked about
        // every candidate, even after a good one is found.
        if (suits(*candidate) && (!best || candidate->parameters.size() > best->parameters.size())) best = candidate;
    }
    return best;
}

const std::vector<const OperationInfo*>& TypeInfo::OperationsNamed(std::string_view operationName) const {
    if (!lookups) lookups = std::make_unique<Lookups>();
    // A reference to the cached pointer, so assigning `last` updates the cache itself.
    const auto*& last = lookups->lastAsked;
    if (last && last->first == operationName) return last->second;
    if (const auto known = lookups->operations.find(operationName); known != lookups->operations.end()) {
        last = &*known;
        return known->second;
    }
    std::vector<const OperationInfo*> found;
    for (const OperationInfo& operation : operations) {
        if (operation.name == operationName) found.push_back(&operation);
    }
    for (const BaseInfo& base : bases) {
        // Goes through the bases' own caches, so they are filled on the way.
        std::ranges::copy(base.type->OperationsNamed(operationName), std::back_inserter(found));
    }
    // An unknown name is stored too, with an empty list, and is not searched for again.
    last = &*lookups->operations.emplace(operationName, std::move(found)).first;
    return last->second;
}

// Numbers run from 0 without gaps, which suits their use as indexes into `kindOffsets`.
int NewKind() {
    static std::atomic<int> kinds = 0;
    return kinds++;
}

void* CastToKind(Object* object, int kind, void* (*cast)(Object*)) {
    if (!object) return nullptr;
    // An object that has no type set has no offsets to share and is cast each time.
    return object->objectType ? object->objectType->CastToKind(kind, *object, cast) : cast(object);
}

// Objects of one type are all made by its `create`, so they share a dynamic type, and a cast moves each of them by
// the same amount.
void* TypeInfo::CastToKind(int kind, Object& object, void* (*cast)(Object*)) const {
    using Offset = decltype(kindOffsets)::value_type;
    constexpr Offset kUnknown = std::numeric_limits<Offset>::max();
    constexpr Offset kNotOfKind = std::numeric_limits<Offset>::min();
    constexpr Offset kTooFar = kNotOfKind + 1;  // Cast each time.
    char* const start = reinterpret_cast<char*>(&object);
    // New places are marked unknown: asking for kind 5 when there are 2 entries grows the table to
    // 6.
    if (std::cmp_greater_equal(kind, kindOffsets.size())) kindOffsets.resize(kind + 1, kUnknown);
    Offset& offset = kindOffsets[kind];
    if (offset == kUnknown) {
        void* found = cast(&object);
        // For a part that starts 16 bytes into the object, 16 is stored, and later calls just add
        // it to the start. A distance of 0 is a valid answer, so "not of this kind" needs a mark
        // of its own. The marks take the two lowest values and the highest one, and a distance
        // outside the range between them is never stored.
        const std::ptrdiff_t distance = found ? static_cast<char*>(found) - start : 0;
        offset = !found                                      ? kNotOfKind
                 : distance > kTooFar && distance < kUnknown ? static_cast<Offset>(distance)
                                                             : kTooFar;
    }
    if (offset == kTooFar) return cast(&object);
    return offset == kNotOfKind ? nullptr : start + offset;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName, std::span<const Value> arguments) const {
    return FindOperation(operationName, [&](const OperationInfo& operation) { return operation.Accepts(arguments); });
}

// Both pointers must be objects of this type. A property is read through its getter and written
// through its setter, so cloning has the setter's effects, with inherited fields copied before the
// type's own.
void TypeInfo::CopyFields(void* to, void* from, RefVisitor remap) const {
    ForEachField([&](const FieldInfo& field) {
        field.View({*this, from}, [&](void* source) {
            field.Edit({*this, to}, [&](void* copy) { field.type->Copy(copy, source, remap); });
        });
    });
}

void TypeInfo::VisitRefs(void* self, RefVisitor visit) const {
    ForEachField([&](const FieldInfo& field) {
        // Properties are left out because View would show only a temporary copy, not a reference
        // that the object holds.
        if (field.locate) field.View({*this, self}, [&](void* value) { field.type->VisitRefs(value, visit); });
    });
}

bool TypeInfo::Decodes(std::string_view extension) const {
    return std::ranges::find(extensions, extension) != extensions.end();
}

void TypeInfo::AddBase(const TypeInfo& base, void* (*upcast)(void*)) {
    // Already covered, directly or through another base.
    if (Is(base)) return;
    // A base that comes with its own ancestors stands in for them, or their fields would count twice.
    std::erase_if(bases, [&](const BaseInfo& known) { return base.Is(*known.type); });
    bases.push_back({&base, upcast});
    lookups.reset();
    // A base with the default order leaves the present one alone; any other replaces it, including
    // an order set earlier on this type.
    if (base.order != decltype(order){}) order = base.order;
}

void TypeInfo::AddField(FieldInfo field) {
    field.owner = this;
    field.writeNumbers = NumberWriterFor(field.type->kind);
    if (field.type->kind == Value::Kind::Bool) field.writeFlag = &WriteFlag;
    // The operation added below keeps this pointer, so the elements of `fields` must stay in place
    // as more are added.
    const FieldInfo* stored = &fields.emplace_back(field);
    if (field.type->kind == Value::Kind::None) return;
    // Makes the field callable under its own name with one argument, so a binding can set it like
    // any other operation.
    AddOperation(field.name, {field.type}, false, ErasedPointer(stored),
                 [](const OperationInfo& operation, void* self, const Value* arguments) {
                     // `self` is already the owner's part, as Call has moved it there.
                     operation.function.As<const FieldInfo*>()->Set({*operation.owner, self}, *arguments);
                 });
}

void TypeInfo::AddOperation(std::string_view operationName, std::initializer_list<const ValueType*> parameters,
                            bool isStatic, ErasedPointer function, decltype(OperationInfo::invoke) invoke) {
    operations.push_back({operationName, parameters, isStatic, this, function, invoke});
    // The cache points into `operations`, whose elements may have moved, and its lists would lack
    // the new one.
    lookups.reset();
}

void TypeInfo::AddExtension(std::string_view extension) {
    extensions.push_back(extension);
}

}  // namespace engine
