/*
 * Reads content data into numbers, strings, vectors, colours, references, event bindings and
 * enumerations, and carries such values to and from `Value`. `SimpleType` sends each read to the
 * `Parse` overload for its type, and lists of numbers go through `ReadNumbers`. `EventType`
 * gathers its bindings in a local vector before it stores them, while `RefType` works on a plain
 * `RefBase` and asks `matches` about the target. The functions in `detail` serve the header's
 * templates, which see `Reader` only as a declared name.
 */
#include "engine/content/value_type.h"

#include <fmt/core.h>

#include <list>

#include "engine/content/reader.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// Reads a list of `least` to `most` numbers; those left out keep what `numbers` has.
Vec4 ReadNumbers(const Data& data, int least, int most, Vec4 numbers = Vec4(0)) {
    const int count = static_cast<int>(data.items.size());
    if (!data.IsList() || count < least || count > most) {
        const std::string wanted = least == most ? std::to_string(most) : fmt::format("{} or {}", least, most);
        throw ContentError(data, fmt::format("expected a list of {} numbers", wanted));
    }
    // Only the first `count` numbers are overwritten: [5, 6] read over (1, 2, 3, 0) gives (5, 6,
    // 3, 0).
    for (int i = 0; i < count; ++i) numbers[i] = data.items[i].AsFloat();
    return numbers;
}

Color ColorOf(Vec4 numbers) {
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Parse(const Data& data, bool& value) {
    value = data.AsBool();
}
void Parse(const Data& data, int& value) {
    value = data.AsInt();
}
void Parse(const Data& data, float& value) {
    value = data.AsFloat();
}
void Parse(const Data& data, std::string& value) {
    value = data.IsNull() ? "" : data.AsText();
}
void Parse(const Data& data, Vec2& value) {
    value = Vec2(ReadNumbers(data, 2, 2));
}
void Parse(const Data& data, Vec3& value) {
    // The present value is the starting point, so a list of two numbers sets x and y and leaves z
    // as it was.
    value = Vec3(ReadNumbers(data, 2, 3, Vec4(value, 0)));
}
void Parse(const Data& data, Vec4& value) {
    value = ReadNumbers(data, 4, 4);
}

void Parse(const Data& data, Rect& value) {
    const Vec4 numbers = ReadNumbers(data, 4, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Parse(const Data& data, Color& value) {
    // A list starts from all ones, so [1, 0, 0] gets an alpha of 1. Anything else is parsed as
    // text, and an empty result becomes the error below.
    const std::optional<Color> color =
        data.IsList() ? ColorOf(ReadNumbers(data, 3, 4, Vec4(1))) : ParseColor(data.text);
    if (!color) throw ContentError(data, "expected a colour: \"#rrggbb\" in quotes, or [r, g, b, a]");
    value = *color;
}

template <class T>
class SimpleType final : public detail::TypeWithDefault<T> {
public:
    void Read(const Data& data, void* value, Reader&) const override { Parse(data, this->Of(value)); }
    void Copy(void* to, void* from, RefVisitor) const override { this->Of(to) = this->Of(from); }
    Value ToValue(const void* value) const override { return Value::From(*static_cast<const T*>(value)); }

    void FromValue(const Value& source, void* value) const override {
        T& target = this->Of(value);
        // `bool` is integral too, so it comes through here and any integer but zero gives true.
        if constexpr (std::is_integral_v<T>) {
            target = static_cast<T>(source.integer);
        } else if constexpr (std::is_same_v<T, float>) {
            // A whole number may arrive for a float, and then it lies in `integer`, not in
            // `numbers`: an Int of 3 becomes 3.0.
            target = source.kind == Value::Kind::Int ? static_cast<float>(source.integer) : source.numbers.x;
        } else if constexpr (std::is_same_v<T, std::string>) {
            target = source.text;
        } else if constexpr (std::is_same_v<T, Color>) {
            target = ColorOf(source.numbers);
        } else if constexpr (!std::is_same_v<T, Rect>) {
            // The vectors take the leading components of the four. A `Rect` matches no branch, so
            // its target stays unchanged.
            target = T(source.numbers);
        }
    }
};

class EventType final : public ValueType {
public:
    explicit EventType(std::initializer_list<const ValueType*> arguments) : arguments(arguments) {}

    // Accepts one call as a map or several as a list. The bindings are gathered apart and stored
    // at the end, so an exception that leaves the loop leaves the event as it was.
    void Read(const Data& data, void* value, Reader& reader) const override {
        std::vector<Binding> bindings;
        // When appending, the present bindings come first and the new ones follow; otherwise the
        // new ones replace them.
        if (reader.TakeAppending()) bindings = BindingsOf(value);
        // A single map is viewed as a span of one, so both forms share the loop.
        for (const Data& call : data.IsMap() ? std::span(&data, 1) : std::span(data.AsList())) {
            Guarded(nullptr, [&] { bindings.push_back(reader.ReadBinding(call, arguments)); });
        }
        Of(value).SetBindings(std::move(bindings));
    }

    // Works on copies of the bindings, so that `remap` changes the references bound for `to` and
    // not those in `from`. Both the target of each call and the objects among its constant
    // arguments are shown.
    void Copy(void* to, void* from, RefVisitor remap) const override {
        std::vector<Binding> bindings = BindingsOf(from);
        for (Binding& binding : bindings) {
            remap(binding.target);
            for (Value& constant : binding.constants) remap(constant.object);
        }
        Of(to).SetBindings(std::move(bindings));
    }

    // Reuses `Copy` to reach the references, with a scratch event as the destination. `visit`
    // therefore sees copies: a target it reassigns does not change in `value`.
    void VisitRefs(void* value, RefVisitor visit) const override {
        EventBase scratch;
        Copy(&scratch, value, visit);
    }

    void WithDefault(FunctionRef<void(void*)> use) const override {
        EventBase event;
        use(&event);
    }

private:
    // The cast adjusts nothing, so `value` must be the address of the `EventBase` part, whatever
    // the event's arguments are.
    static EventBase& Of(void* value) { return *static_cast<EventBase*>(value); }
    static std::vector<Binding> BindingsOf(void* value) {
        return {Of(value).Bindings().begin(), Of(value).Bindings().end()};
    }

    // In the order of the event's parameters; an entry is null where `ArgumentTypeOf` found no way
    // to pass the argument.
    std::vector<const ValueType*> arguments;
};

RefBase& RefAt(void* value) {
    return *static_cast<RefBase*>(value);
}

/// Picks the names out of the compiler's "... kValues = {(ns::E)-1, ns::E::A, ns::E::B, (ns::E)2, ...}]".
std::vector<std::pair<std::string_view, int>> EnumNames(std::string_view spelled) {
    // The names returned are views into `spelled`, so its text must outlive them. The lead-in
    // contains the name of the template parameter of `Spell`, and the two must change together.
    constexpr std::string_view kLeadIn = "kValues = ";
    spelled = spelled.substr(spelled.find(kLeadIn) + kLeadIn.size());
    std::vector<std::pair<std::string_view, int>> names;
    for (int i = 0; i < detail::kEnumCandidates; ++i) {
        const std::string_view item = spelled.substr(0, spelled.find(", "));
        // The last item has no ", " after it, so the cut is limited to what remains.
        spelled.remove_prefix(std::min(spelled.size(), item.size() + 2));
        // "ns::E::A" leaves "A", while the cast "(ns::E)2" leaves "E)2", whose bracket marks a
        // value without a name. The cut at "}>]" removes the end of the list from the last item.
        std::string_view name = item.substr(item.rfind(':') + 1);
        name = name.substr(0, name.find_first_of("}>]"));
        // The position in the list gives the number, so the values must be spelled in the order of
        // `EnumCandidate`: the second item is 0.
        if (name.find(')') == name.npos) names.emplace_back(name, detail::EnumCandidate(i));
    }
    return names;
}

}  // namespace

void RefType::Read(const Data& data, void* value, Reader& reader) const {
    RefAt(value) = reader.ReadRef(data, *this);
}

void RefType::Copy(void* to, void* from, RefVisitor remap) const {
    // The assignment yields the reference in `to`, so `remap` acts on the copy and `from` keeps
    // its own.
    remap(RefAt(to) = RefAt(from));
}

void RefType::VisitRefs(void* value, RefVisitor visit) const {
    visit(RefAt(value));
}

void RefType::WithDefault(FunctionRef<void(void*)> use) const {
    RefBase reference;
    use(&reference);
}

Value RefType::ToValue(const void* value) const {
    return Value::From(*static_cast<const RefBase*>(value));
}

void RefType::FromValue(const Value& source, void* value) const {
    Object* object = source.object.Target();
    // The target is checked again here: an object of another type, or none, gives an empty
    // reference.
    RefAt(value) = object && matches(object) ? source.object : RefBase();
}

bool RefType::Accepts(const Value& source) const {
    // Stricter than the comparison of kinds in the base class, since all objects share one kind.
    // An empty reference suits every `RefType`.
    return source.kind == Value::Kind::Object && (!source.object || matches(source.object.Target()));
}

Object* RefType::Pick(Object& object) const {
    if (matches(&object)) return &object;
    if (const auto* node = dynamic_cast<Node*>(&object)) {
        // The components are tried in the node's order and the first match wins. A null one is
        // passed over, as `dynamic_cast` of null is null.
        for (const Ref<Component>& component : node->Components()) {
            if (matches(component.Get())) return component.Get();
        }
    }
    return nullptr;
}

namespace detail {

// The header only declares this template, so each simple type needs an instantiation below. A type
// added to the assertion in `ValueTypeOf` without one fails to link.
template <class T>
const ValueType& SimpleTypeOf() {
    return kInstance<SimpleType<T>>;
}
template const ValueType& SimpleTypeOf<bool>();
template const ValueType& SimpleTypeOf<int>();
template const ValueType& SimpleTypeOf<float>();
template const ValueType& SimpleTypeOf<std::string>();
template const ValueType& SimpleTypeOf<Vec2>();
template const ValueType& SimpleTypeOf<Vec3>();
template const ValueType& SimpleTypeOf<Vec4>();
template const ValueType& SimpleTypeOf<Color>();
template const ValueType& SimpleTypeOf<Rect>();

const ValueType& MakeEventType(std::initializer_list<const ValueType*> arguments) {
    // A list never moves its elements, so the references handed out stay valid as more are added.
    // Each call adds an entry; `Select` keeps the result so that an event type asks once.
    static std::list<EventType> types;
    return types.emplace_back(arguments);
}

void ReadRecord(const Data& data, Instance instance, Reader& reader) {
    reader.ReadFields(data, instance);
}

bool TakeAppending(Reader& reader) {
    return reader.TakeAppending();
}

// A list combines its entries as flags: names worth 1 and 4 give 5, and an empty list gives 0. A
// single name is compared with the spelled ones, which are also collected for the error.
int ReadEnum(const Data& data, std::string_view spelledValues) {
    if (data.IsList()) {
        int flags = 0;
        for (const Data& flag : data.items) flags |= ReadEnum(flag, spelledValues);
        return flags;
    }
    std::string choices;
    for (const auto& [name, number] : EnumNames(spelledValues)) {
        if (name == data.AsText()) return number;
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    }
    throw ContentError(data, fmt::format("'{}' is none of {}", data.text, choices));
}

}  // namespace detail
}  // namespace engine
