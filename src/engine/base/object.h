#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

namespace engine {

class TypeInfo;

/// Anything a `Ref` can name: a node, a component or an asset.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const = 0;
    /// Says which object this is, for a log line.
    virtual std::string Label() const { return Name(); }
    const TypeInfo& GetType() const { return *objectType; }

    /// False once destroyed. The memory lasts until the frame is over, so code may destroy its own object and go on.
    bool IsAlive() const;
    /// How many `Ref`s name this object.
    int ReferenceCount() const;

    /// Runs only in a content check, on an object that was loaded but never woke. Throws for what the fields' types
    /// cannot tell: an unknown term, a resource path that leads nowhere.
    virtual void CheckContent() {}

    /// Frees the objects destroyed so far.
    static void FreeRetired();

protected:
    /// Runs the object's last callbacks and retires it.
    virtual void TearDown() { Retire(); }
    /// Empties every `Ref` to this object and hands its memory to `FreeRetired`.
    void Retire();

private:
    friend class RefBase;
    friend class TypeInfo;
    friend void Destroy(const class RefBase&);
    friend void DestroyNow(const class RefBase&);
    friend void* CastToKind(Object* object, int kind, void* (*cast)(Object*));

    void ReleaseSlot();

    const TypeInfo* objectType = nullptr;
    std::uint32_t objectSlot;
    std::uint32_t objectGeneration;
};

/// A number for a kind of object that `CastToKind` can ask about, from 0 up.
int NewKind();
/// `cast(object)`. It must answer alike for all objects of one type: where the answer lies in them (if it is not null)
/// is learnt once for each `kind`, so that no later call has to search the class hierarchy.
void* CastToKind(Object* object, int kind, void* (*cast)(Object*));

/// `dynamic_cast<T*>`, at the cost of one look-up once the objects' type has answered it.
template <class T>
T* CastTo(Object* object) {
    static const int kKind = NewKind();
    constexpr auto kCast = [](Object* tested) -> void* { return dynamic_cast<std::remove_const_t<T>*>(tested); };
    return static_cast<T*>(CastToKind(object, kKind, kCast));
}

/// Destroys a node, component or asset after this frame's late hooks (or after its end, when those are past).
void Destroy(const RefBase& object);
/// Destroys it inside this call. Both do nothing for an empty reference.
void DestroyNow(const RefBase& object);
/// Carries out the waiting `Destroy` calls.
void RunDeferredDestruction();

void ReportFailure(const Object* culprit, const std::exception& failure);

/// Runs a callback; if it throws, logs one error naming `culprit` and goes on.
template <class Callback>
void Guarded(const Object* culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportFailure(culprit, failure);
    }
}

}  // namespace engine
