/*
 * Gives each C++ type that content can express one shared `ValueType`, through which code holding
 * only a `void*` can read, copy, visit or convert a value. `ValueTypeOf` chooses the
 * implementation at compile time, and lists, optionals and maps call it again for their items, so
 * nested types work by recursion. Copying and visiting pass a `RefVisitor` down the same path
 * until it meets the references. The implementations hold no value of their own: each call is
 * given the address, which must be that of a live object of exactly the expected type.
 */
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/list.h"
#include "engine/content/data.h"
#include "engine/content/type_info.h"
#include "engine/math/rect.h"
#include "engine/scene/event.h"

namespace engine {

class Reader;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// How values of one C++ type are read, copied and passed around. There is one for each of: `bool`, `int`, `float`,
/// `std::string`, the vectors, `Color`, `Rect`, an `enum class`, `Ref`, `Event`, a record with `Describe`, a class with
/// `Read` (see `Reader`), and `List`, `std::vector`, `std::optional` and string-keyed `std::map` of any of them.
class ValueType {
public:
    /// Throws a `ContentError`.
    virtual void Read(const Data& data, void* value, Reader& reader) const = 0;
    // `to` must already be constructed, as implementations assign to it or clear it. `remap` is
    // shown the references of the copy, not those of `from`.
    virtual void Copy(void* to, void* from, RefVisitor remap) const = 0;
    // The default suits types that hold no references; one that does must override it, or its
    // references go unseen.
    virtual void VisitRefs(void* /*value*/, RefVisitor /*visit*/) const {}
    /// Hands `use` a default value that lasts for the call.
    virtual void WithDefault(FunctionRef<void(void*)> use) const = 0;

    // The default is an empty `Value`, for types such as lists and records that are not passed as
    // arguments. `FromValue` likewise does nothing by default.
    virtual Value ToValue(const void* /*value*/) const { return {}; }
    /// Expects a value that this type `Accepts`.
    virtual void FromValue(const Value& /*source*/, void* /*value*/) const {}
    virtual bool Accepts(const Value& source) const { return Value::Converts(source.kind, kind); }
    /// The description, if values of this type are records.
    virtual const TypeInfo* Record() const { return nullptr; }

    const Value::Kind kind;

protected:
    constexpr explicit ValueType(Value::Kind kind = Value::Kind::None) : kind(kind) {}
    // Protected and not virtual, so a type cannot be deleted through this base, and the derived
    // types stay trivial enough to be `constexpr` objects.
    ~ValueType() = default;
};

/// The type of every `Ref<T>` to one `T`.
class RefType final : public ValueType {
public:
    // `matches` stands in for the template parameter: it holds the `dynamic_cast` to the target's
    // class, so one class serves every `Ref<T>`. It must return false for null.
    constexpr RefType(const std::type_info& target, bool (*matches)(Object*))
        : ValueType(Value::Kind::Object), target(target), matches(matches) {}

    void Read(const Data& data, void* value, Reader& reader) const override;
    void Copy(void* to, void* from, RefVisitor remap) const override;
    void VisitRefs(void* value, RefVisitor visit) const override;
    void WithDefault(FunctionRef<void(void*)> use) const override;
    Value ToValue(const void* value) const override;
    void FromValue(const Value& source, void* value) const override;
    bool Accepts(const Value& source) const override;

    /// The object itself if it is of the type, else a node's first component that is; else null.
    Object* Pick(Object& object) const;

    const std::type_info& target;
    bool (*const matches)(Object*);
};

template <class T>
const RefType& RefTypeOf() {
    // There is one object per `T`, built at compile time. The lambda casts to `T`, which must be a
    // complete class wherever this is instantiated.
    static constexpr RefType kType(typeid(T), [](Object* object) { return dynamic_cast<T*>(object) != nullptr; });
    return kType;
}

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

template <class T>
const ValueType& SimpleTypeOf();

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};
template <class T>
concept SelfReading = requires(T value, const Data& data, Reader& reader) {
    value.Read(data, reader);
};

// The parts of the templates below that need no type.
const ValueType& MakeEventType(std::initializer_list<const ValueType*> arguments);
void ReadRecord(const Data& data, Instance instance, Reader& reader);
bool TakeAppending(Reader& reader);
int ReadEnum(const Data& data, std::string_view spelledValues);

/// The values whose names an enumeration is asked for: -1 to 32, then the single bits above.
inline constexpr int kEnumCandidates = 59;
// Indices 0 to 33 give -1 to 32. From there each is one bit: 34 gives 1 << 6, or 64, and the last,
// 58, gives 1 << 30, the highest bit below the sign.
constexpr int EnumCandidate(int index) {
    return index < 34 ? index - 1 : 1 << (index - 28);
}

/// The compiler spells out each value's name here, which spares every enumeration a table of its own.
template <auto... kValues>
const char* Spell() {
    // The text has static storage, so the names cut from it stay valid. `EnumNames` searches it
    // for "kValues = ", so the parameter's name is part of the format.
    return __PRETTY_FUNCTION__;
}

template <class T>
class TypeWithDefault : public ValueType {
public:
    constexpr TypeWithDefault() : ValueType(Value::KindOf<T>()) {}

    void WithDefault(FunctionRef<void(void*)> use) const override {
        // Value-initialised, so numbers start at zero and classes run their default constructor.
        // It ends with the call, so `use` must not keep the address.
        T value{};
        use(&value);
    }

protected:
    static T& Of(void* value) { return *static_cast<T*>(value); }
};

template <class T>
class EnumType final : public TypeWithDefault<T> {
public:
    void Read(const Data& data, void* value, Reader&) const override {
        // Expands the indices 0 to 58 into template arguments for `Spell`, each converted to `T`.
        // The order must remain that of `EnumCandidate`, since `ReadEnum` recovers a number from
        // its position.
        const char* names = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
            return Spell<static_cast<T>(EnumCandidate(kIndex))...>();
        }
        (std::make_integer_sequence<int, kEnumCandidates>());
        this->Of(value) = static_cast<T>(ReadEnum(data, names));
    }
    void Copy(void* to, void* from, RefVisitor) const override { this->Of(to) = this->Of(from); }
    Value ToValue(const void* value) const override { return Value::From(*static_cast<const T*>(value)); }
    void FromValue(const Value& source, void* value) const override {
        // The integer is not compared with the named values, so combined flags pass through
        // unchanged.
        this->Of(value) = static_cast<T>(source.integer);
    }
};

template <class T>
class RecordType final : public TypeWithDefault<T> {
public:
    void Read(const Data& data, void* value, Reader& reader) const override {
        // A class's own `Read` comes before its description. One that has both is read by `Read`
        // but copied and visited field by field.
        if constexpr (SelfReading<T>) {
            this->Of(value).Read(data, reader);
        } else {
            ReadRecord(data, {TypeOf<T>(), value}, reader);
        }
    }
    void Copy(void* to, void* from, RefVisitor remap) const override {
        if constexpr (Described<T>) {
            TypeOf<T>().CopyFields(to, from, remap);
        } else {
            // Without a description the whole object is assigned and `remap` is not called, so
            // references inside it stay as they are; `VisitRefs` shows none of them either.
            this->Of(to) = this->Of(from);
        }
    }
    void VisitRefs(void* value, RefVisitor visit) const override {
        if (const TypeInfo* record = Record()) record->VisitRefs(value, visit);
    }
    const TypeInfo* Record() const override {
        if constexpr (Described<T>) return &TypeOf<T>();
        return nullptr;
    }
};

template <class T, class Item = typename T::value_type>
class ListType final : public TypeWithDefault<T> {
public:
    void Read(const Data& data, void* value, Reader& reader) const override {
        // Asked before any entry is read, since the entries use the same reader. Unless appending,
        // the old items are dropped first.
        if (!TakeAppending(reader)) this->Of(value).clear();
        for (const Data& entry : data.AsList()) {
            // Each item is read before it is added, so one that throws is left out while those
            // before it stay in the list.
            Item item{};
            ValueTypeOf<Item>().Read(entry, &item, reader);
            this->Of(value).push_back(std::move(item));
        }
    }
    void Copy(void* to, void* from, RefVisitor remap) const override {
        // Numbers hold no references and can be assigned at once. `std::vector<bool>` also needs
        // this branch, as its elements have no address to hand to `Copy`.
        if constexpr (std::is_arithmetic_v<Item>) {
            this->Of(to) = this->Of(from);
        } else {
            // The destination is emptied before the source is read, so `to` and `from` must be
            // different lists.
            this->Of(to).clear();
            for (Item& item : this->Of(from)) ValueTypeOf<Item>().Copy(&this->Of(to).emplace_back(), &item, remap);
        }
    }
    void VisitRefs(void* value, RefVisitor visit) const override {
        if constexpr (!std::is_arithmetic_v<Item>) {
            for (Item& item : this->Of(value)) ValueTypeOf<Item>().VisitRefs(&item, visit);
        }
    }
};

template <class T, class Item = typename T::value_type>
class OptionalType final : public TypeWithDefault<T> {
public:
    void Read(const Data& data, void* value, Reader& reader) const override {
        // The old item is discarded first, so whatever the data leaves out takes the defaults of a
        // new item, not earlier values. Null leaves the optional empty.
        this->Of(value).reset();
        if (!data.IsNull()) ValueTypeOf<Item>().Read(data, &this->Of(value).emplace(), reader);
    }
    void Copy(void* to, void* from, RefVisitor remap) const override {
        this->Of(to).reset();
        if (this->Of(from)) ValueTypeOf<Item>().Copy(&this->Of(to).emplace(), &*this->Of(from), remap);
    }
    void VisitRefs(void* value, RefVisitor visit) const override {
        if (this->Of(value)) ValueTypeOf<Item>().VisitRefs(&*this->Of(value), visit);
    }
};

template <class T, class Item = typename T::mapped_type>
class MapType final : public TypeWithDefault<T> {
public:
    void Read(const Data& data, void* value, Reader& reader) const override {
        // The map is not cleared, so entries merge by key: {a: 1, b: 2} read with {b: 3} becomes
        // {a: 1, b: 3}. An existing item is read in place, and a new key starts from a default
        // item.
        for (const Data& entry : data.AsMap()) ValueTypeOf<Item>().Read(entry, &this->Of(value)[entry.key], reader);
    }
    void Copy(void* to, void* from, RefVisitor remap) const override {
        // Unlike `Read`, a copy replaces the contents, so keys found only in `to` disappear.
        this->Of(to).clear();
        for (auto& [key, item] : this->Of(from)) ValueTypeOf<Item>().Copy(&this->Of(to)[key], &item, remap);
    }
    void VisitRefs(void* value, RefVisitor visit) const override {
        for (auto& [key, item] : this->Of(value)) ValueTypeOf<Item>().VisitRefs(&item, visit);
    }
};

// One constant object per implementation, so its address can stand for the type. `EventType` holds
// a vector and cannot be made this way, hence `MakeEventType`.
template <class Implementation>
inline constexpr Implementation kInstance{};

/// The type under which an argument travels; null when it cannot.
template <class T>
const ValueType* ArgumentTypeOf() {
    // Arguments of a class derived from `Object` travel as references to it: `Node&` loses its
    // reference in `Select` and arrives here as `Node`.
    if constexpr (std::is_convertible_v<T*, const Object*>) {
        return &RefTypeOf<T>();
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        // A view does not own its text, so it is treated as the string type.
        return &ValueTypeOf<std::string>();
    } else if constexpr (Value::KindOf<T>() == Value::Kind::None) {
        return nullptr;
    } else {
        return &ValueTypeOf<T>();
    }
}

// These overloads use the pointer only to deduce the template arguments; `ValueTypeOf` passes
// null, so it must not be followed.
template <class T>
const ValueType& Select(Ref<T>*) {
    return RefTypeOf<T>();
}
template <class... Args>
const ValueType& Select(Event<Args...>*) {
    // The static keeps one type for each list of arguments, so later calls return the same object
    // rather than adding another.
    static const ValueType& type = MakeEventType({ArgumentTypeOf<std::remove_cvref_t<Args>>()...});
    return type;
}
template <class T>
const ValueType& Select(std::optional<T>*) {
    return kInstance<OptionalType<std::optional<T>>>;
}
template <class T, class Less>
const ValueType& Select(std::map<std::string, T, Less>*) {
    return kInstance<MapType<std::map<std::string, T, Less>>>;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    using namespace detail;
    // The first match wins, so a class with `Describe` or `Read` is a record even if it could also
    // pass for a list.
    if constexpr (std::is_enum_v<T>) {
        return kInstance<EnumType<T>>;
    } else if constexpr (Described<T> || SelfReading<T>) {
        return kInstance<RecordType<T>>;
    } else if constexpr (requires(T * value) { Select(value); }) {
        // `emplace_back` is the mark of a list below. `std::string` has none, so it goes on to the
        // simple types.
        return Select(static_cast<T*>(nullptr));
    } else if constexpr (requires(T list) { list.emplace_back(); }) {
        return kInstance<ListType<T>>;
    } else {
        // Turns an unsupported type into a readable compile error here instead of an unresolved
        // symbol at link time.
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                          std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                          std::is_same_v<T, Vec4> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>,
                      "content cannot express this type: give it a Describe or a Read");
        return SimpleTypeOf<T>();
    }
}

}  // namespace engine
