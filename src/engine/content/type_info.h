#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/base/value.h"
#include "engine/scene/hook.h"

namespace engine {

class TypeInfo;
class ValueType;

using RefVisitor = FunctionRef<void(RefBase&)>;

/// An object or record together with its description.
struct Instance {
    Instance(const TypeInfo& type, void* address) : type(&type), address(address) {}
    Instance(Object& object) : Instance(object.GetType(), dynamic_cast<void*>(&object)) {}

    const TypeInfo* type;
    void* address;
};

/// A pointer to a member or function with its type erased; the code that stored it knows how to load it.
class ErasedPointer {
public:
    ErasedPointer() = default;
    template <class Pointer>
    explicit ErasedPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes && std::is_trivially_copyable_v<Pointer>);
        if constexpr (!std::is_empty_v<Pointer>) std::memcpy(bytes.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer{};
        if constexpr (!std::is_empty_v<Pointer>) std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

private:
    std::array<char, 2 * sizeof(void*)> bytes{};
};

/// A described field: a plain member, or a getter and a setter.
struct FieldInfo {
    /// Shows the value to `look`.
    void View(Instance instance, FunctionRef<void(void*)> look) const;
    /// Lets `change` alter the value, then calls the setter if there is one.
    void Edit(Instance instance, FunctionRef<void(void*)> change) const;
    Value Get(Instance instance) const;
    void Set(Instance instance, const Value& value) const;
    /// Whether it is made of floats: a number, a vector or a colour.
    bool HasNumbers() const { return writeNumbers != nullptr; }
    /// For a field that `HasNumbers`: sets those of its numbers that `due` names, by bit, to those of `numbers`, and
    /// writes it back only if that changes it. No `Value` is made, as animation does this to many fields every frame.
    /// `self` is the part of the instance that `owner` describes.
    void WriteNumbers(void* self, const Vec4& numbers, unsigned due) const { writeNumbers(*this, self, numbers, due); }
    /// Whether it is a flag, which `WriteFlag` reaches as `WriteNumbers` reaches numbers.
    bool IsFlag() const { return writeFlag != nullptr; }
    void WriteFlag(void* self, bool on) const { writeFlag(*this, self, on); }

    std::string_view name;
    const ValueType* type = nullptr;
    const TypeInfo* owner = nullptr;
    ErasedPointer reader;
    ErasedPointer writer;
    void* (*locate)(const FieldInfo&, void* self) = nullptr;  ///< Plain members only.
    void (*get)(const FieldInfo&, void* self, void* value) = nullptr;
    void (*set)(const FieldInfo&, void* self, void* value) = nullptr;
    /// Chosen by the type as the field is added.
    void (*writeNumbers)(const FieldInfo&, void* self, const Vec4& numbers, unsigned due) = nullptr;
    void (*writeFlag)(const FieldInfo&, void* self, bool on) = nullptr;
};

/// A described operation. Each field of a simple kind is also an operation, under its own name, that sets it.
struct OperationInfo {
    /// Whether it can be called with these arguments, or with the first few of them.
    bool Accepts(std::span<const Value> arguments) const;
    /// `target` is ignored by a static operation.
    void Call(Object* target, std::span<const Value> arguments) const;

    std::string_view name;
    std::vector<const ValueType*> parameters;
    bool isStatic = false;
    const TypeInfo* owner = nullptr;
    ErasedPointer function;
    void (*invoke)(const OperationInfo&, void* self, const Value* arguments) = nullptr;
};

/// What a class said about itself in `Describe`. Look-ups include its bases, the class's own members first.
class TypeInfo {
public:
    /// The registered type of that name, or null.
    static const TypeInfo* Find(std::string_view name);
    /// The registered types, sorted by name.
    static const std::vector<const TypeInfo*>& All();
    static bool Register(const TypeInfo& (*describe)());
    /// A class's name without its namespaces.
    static std::string NameOf(const std::type_info& type);

    const std::string& Name() const { return name; }
    /// Whether it is `other` or declares it as a base, directly or not.
    bool Is(const TypeInfo& other) const;
    bool IsAsset() const { return isAsset; }
    bool CanCreate() const { return create != nullptr; }
    /// A new object with its defaults. Nodes, components and assets have their own ways to be made.
    Object& Create() const;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Inherited fields first.
    void ForEachField(FunctionRef<void(const FieldInfo&)> visit) const;
    /// Among the operations of that name that `suits` accepts, the one with the most parameters; or null.
    const OperationInfo* FindOperation(std::string_view operationName,
                                       FunctionRef<bool(const OperationInfo&)> suits) const;
    const OperationInfo* FindOperation(std::string_view operationName, std::span<const Value> arguments = {}) const;
    /// `cast(&object)` for an object of this type; see `CastToKind`. On the main thread only.
    void* CastToKind(int kind, Object& object, void* (*cast)(Object*)) const;

    /// Copies the described fields, showing each reference in the copy to `remap`.
    void CopyFields(void* to, void* from, RefVisitor remap) const;
    /// Shows `visit` the references in the plain members.
    void VisitRefs(void* self, RefVisitor visit) const;
    /// The address of the `base` part of an instance, or null.
    void* Upcast(void* self, const TypeInfo& base) const;

    int OrderOf(Hook hook) const { return order[static_cast<int>(hook)]; }
    bool Overrides(Hook hook) const { return overrides[static_cast<int>(hook)]; }
    /// Whether its components want to hear that their node moved.
    bool HearsMoves() const { return hearsMoves; }
    /// What a part of the engine above content learnt of the class as it registered (see `Type`). Content gives the
    /// bits no meaning.
    std::uint32_t Traits() const { return traits; }
    bool Decodes(std::string_view extension) const;

private:
    template <class T>
    friend class Type;

    struct BaseInfo {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };

    explicit TypeInfo(const std::type_info& type);
    TypeInfo(const TypeInfo&) = delete;
    ~TypeInfo();

    void AddBase(const TypeInfo& base, void* (*upcast)(void*));
    void AddField(FieldInfo field);
    void AddOperation(std::string_view operationName, std::initializer_list<const ValueType*> parameters, bool isStatic,
                      ErasedPointer function, decltype(OperationInfo::invoke) invoke);
    void AddExtension(std::string_view extension);
    const std::vector<const OperationInfo*>& OperationsNamed(std::string_view operationName) const;

    std::string name;
    bool isAsset = false;
    Object* (*create)() = nullptr;
    std::vector<BaseInfo> bases;
    std::list<FieldInfo> fields;
    std::list<OperationInfo> operations;
    std::vector<std::string_view> extensions;
    std::array<int, kHookCount> order{};
    std::array<bool, kHookCount> overrides{};
    bool hearsMoves = false;
    std::uint32_t traits = 0;  // Next to `kindOffsets`, since whoever reads one tends to read the other.
    /// By kind: how far from the `Object` part of these objects the cast leads, or one of the sentinels in the .cpp.
    /// Kept here rather than in `lookups`, and small, since casts are asked every frame and each hop is a cache line.
    mutable std::vector<std::int16_t> kindOffsets;
    /// Answers found so far, since searching the bases by name or by `dynamic_cast` is slow.
    struct Lookups;
    mutable std::unique_ptr<Lookups> lookups;
};

}  // namespace engine
