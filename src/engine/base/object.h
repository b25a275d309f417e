#pragma once

#include <cstdint>
#include <exception>
#include <string>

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
    friend bool IsOfKind(const Object& object, int kind, bool (*test)(const Object&));

    void ReleaseSlot();

    const TypeInfo* objectType = nullptr;
    std::uint32_t objectSlot;
    std::uint32_t objectGeneration;
};

/// A number for a kind of object that `IsOfKind` can ask about, from 0 up.
int NewKind();
/// Whether `test` passes `object`. It must answer alike for all objects of one type, and is asked once for each `kind`.
bool IsOfKind(const Object& object, int kind, bool (*test)(const Object&));

/// `dynamic_cast<T*>`, quick to say no: whether the objects of a type are `T`s is learnt once.
template <class T>
T* CastTo(Object* object) {
    static const int kKind = NewKind();
    constexpr auto kTest = [](const Object& tested) { return dynamic_cast<const T*>(&tested) != nullptr; };
    return object && IsOfKind(*object, kKind, kTest) ? dynamic_cast<T*>(object) : nullptr;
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
