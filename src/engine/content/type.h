#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/content/asset.h"
#include "engine/content/type_info.h"
#include "engine/content/value_type.h"
#include "engine/scene/component.h"

/// Lets content name a component, an asset class, or a class of static operations. Goes in the class's .cpp file.
#define RUVEK_REGISTER(T) \
    [[maybe_unused]] static const bool kRegistered##T = ::engine::TypeInfo::Register(&::engine::TypeOf<T>)

namespace engine {

/// Picks one of several functions of the same name: `Overload<float>(&Hero::Jump)`, `Overload<>(&Hero::Jump)`.
template <class... Args>
struct OverloadPicker {
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Args...)) const {
        return method;
    }
    template <class Result>
    constexpr auto operator()(Result (*function)(Args...)) const {
        return function;
    }
};
template <class... Args>
inline constexpr OverloadPicker<Args...> Overload{};

namespace detail {

void StartNamedRoutine(Component& owner, std::string_view name, Routine routine);

/// Holds one converted argument for the length of a call.
template <class Parameter, class T = std::remove_cvref_t<Parameter>>
decltype(auto) Unpack(const Value& source) {
    if constexpr (std::is_convertible_v<T*, const Object*>) {
        Ref<T> object;
        RefTypeOf<T>().FromValue(source, &object);
        return *object;
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return std::string_view(source.text);
    } else {
        static_assert(Value::KindOf<T>() != Value::Kind::None, "content cannot pass an argument of this type");
        T value{};
        ValueTypeOf<T>().FromValue(source, &value);
        return value;
    }
}

}  // namespace detail

/// What a class's `Describe` fills in: all that scenes may set, bind, animate and call. Names must be literals.
template <class T>
class Type {
public:
    /// Inherits the fields, operations and order of a base class. `Component` goes without saying.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info.AddBase(TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
        return *this;
    }

    template <class V, class Owner>
    Type& Field(std::string_view name, V Owner::*member) {
        info.AddField({.name = name,
                       .type = &ValueTypeOf<V>(),
                       .reader = ErasedPointer(member),
                       .locate = [](const FieldInfo& field, void* self) -> void* {
                           return &(static_cast<T*>(self)->*field.reader.As<V Owner::*>());
                       }});
        return *this;
    }

    /// A field whose writing does work. Each accessor is a member, or a lambda without captures that takes the object
    /// first. Loading and cloning call the setter before the component wakes.
    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        info.AddField({.name = name,
                       .type = &ValueTypeOf<V>(),
                       .reader = ErasedPointer(getter),
                       .writer = ErasedPointer(setter),
                       .get =
                           [](const FieldInfo& field, void* self, void* value) {
                               *static_cast<V*>(value) = std::invoke(field.reader.As<Getter>(), *static_cast<T*>(self));
                           },
                       .set =
                           [](const FieldInfo& field, void* self, void* value) {
                               std::invoke(field.writer.As<Setter>(), *static_cast<T*>(self),
                                           std::move(*static_cast<V*>(value)));
                           }});
        return *this;
    }

    /// Parameters are simple values, enumerations, `Ref`s or references to objects. Overloads share a name (see
    /// `Overload`). A method that returns a `Routine` is started on its component.
    template <class Result, class Owner, class... Args>
    Type& Operation(std::string_view name, Result (Owner::*method)(Args...)) {
        return AddOperation<Result, Args...>(name, method, std::index_sequence_for<Args...>());
    }
    template <class Result, class Owner, class... Args>
    Type& Operation(std::string_view name, Result (Owner::*method)(Args...) const) {
        return AddOperation<Result, Args...>(name, method, std::index_sequence_for<Args...>());
    }
    template <class Result, class... Args>
    Type& Operation(std::string_view name, Result (*function)(Args...)) {
        return AddOperation<Result, Args...>(name, function, std::index_sequence_for<Args...>());
    }

    /// Lower numbers are called first; 0 is the default, and ties go by creation. Call it after `Base`.
    Type& Order(Hook hook, int order) {
        info.order[static_cast<int>(hook)] = order;
        return *this;
    }
    Type& Order(int order) {
        info.order.fill(order);
        return *this;
    }

    /// Files ending in `extension` (".svg") are assets of this class, filled by `Asset::Decode`.
    Type& FileExtension(std::string_view extension) {
        info.AddExtension(extension);
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    Type() : info(typeid(T)) {
        info.isAsset = std::is_base_of_v<Asset, T>;
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            info.create = []() -> Object* { return new T(); };
        }
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            Base<Component>();
            FindOverrides();
            // Content cannot know the interfaces of the parts above it, so one of those that wants to know more of
            // the classes that implement its interface declares a `TraitsOf(const T*)` next to it.
            if constexpr (requires(const T* self) { TraitsOf(self); })
                info.traits = TraitsOf(static_cast<const T*>(nullptr));
        }
        if constexpr (requires { &T::Describe; }) T::Describe(*this);
    }

    // A hook that cannot be named from here is private, and so an override too.
#define RUVEK_OVERRIDES(hook)                                                    \
    !requires {                                                                  \
        requires std::is_same_v<decltype(&T::hook), decltype(&Component::hook)>; \
    }
    void FindOverrides() {
        info.overrides = {RUVEK_OVERRIDES(OnWake),  RUVEK_OVERRIDES(OnStart),     RUVEK_OVERRIDES(OnPhysicsStep),
                          RUVEK_OVERRIDES(OnFrame), RUVEK_OVERRIDES(OnLateFrame), RUVEK_OVERRIDES(OnGui),
                          RUVEK_OVERRIDES(OnPause), RUVEK_OVERRIDES(OnQuit)};
        info.hearsMoves = RUVEK_OVERRIDES(OnMoved);
    }
#undef RUVEK_OVERRIDES

    template <class Result, class... Args, class Function, std::size_t... kIndex>
    Type& AddOperation(std::string_view name, Function function, std::index_sequence<kIndex...>) {
        static constexpr bool kStatic = !std::is_member_function_pointer_v<Function>;
        const auto invoke = [](const OperationInfo& operation, [[maybe_unused]] void* self,
                               [[maybe_unused]] const Value* arguments) {
            const auto callee = operation.function.As<Function>();
            if constexpr (kStatic) {
                callee(detail::Unpack<Args>(arguments[kIndex])...);
            } else if constexpr (T& object = *static_cast<T*>(self); std::is_same_v<Result, Routine>) {
                detail::StartNamedRoutine(object, operation.name,
                                          (object.*callee)(detail::Unpack<Args>(arguments[kIndex])...));
            } else {
                (object.*callee)(detail::Unpack<Args>(arguments[kIndex])...);
            }
        };
        info.AddOperation(name, {detail::ArgumentTypeOf<std::remove_cvref_t<Args>>()...}, kStatic,
                          ErasedPointer(function), invoke);
        return *this;
    }

    TypeInfo info;
};

/// The description of `T`. An interface needs no `Describe`.
template <class T>
const TypeInfo& TypeOf() {
    static const Type<T> type;
    return type.info;
}

}  // namespace engine
