/*
 * Gives each object a slot and a generation, the pair by which a RefBase finds it. Retiring raises
 * the slot's generation, which empties the references at once, while the memory waits in a list
 * for FreeRetired. Destroy only queues, and RunDeferredDestruction later tears the queued objects
 * down through DestroyNow.
 */
#include "engine/base/object.h"

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/static.h"
#include "engine/content/type_info.h"

namespace engine {
namespace {

std::uint32_t slotCount = 1;  // Slot 0 is the empty reference's.
std::uint32_t slotCapacity = 1;
std::vector<std::uint32_t> freeSlots;
std::vector<std::unique_ptr<Object>> retired;
Static<std::vector<RefBase>> doomed;

}  // namespace

// A bare array that is never freed, so that a Ref in a global may end after everything else has.
RefBase::Slot RefBase::noSlot;
// An empty reference reads slot 0 too, so the table needs one slot before the first object exists.
RefBase::Slot* RefBase::slots = &RefBase::noSlot;

void RefBase::ThrowEmpty(const std::type_info& pointerType) {
    std::string name = TypeInfo::NameOf(pointerType);
    name.pop_back();
    throw std::runtime_error(fmt::format("used an empty reference to a {}", name));
}

Object::Object() {
    if (freeSlots.empty()) {
        if (slotCount == slotCapacity) {
            // The first object finds 1 slot of 1 in use and grows the table to 1024; after that it
            // doubles.
            slotCapacity = std::max(1024u, 2 * slotCapacity);
            auto* grown = new RefBase::Slot[slotCapacity];
            std::copy_n(RefBase::slots, slotCount, grown);
            if (RefBase::slots != &RefBase::noSlot) delete[] RefBase::slots;
            RefBase::slots = grown;
        }
        freeSlots.push_back(slotCount++);
    }
    objectSlot = freeSlots.back();
    freeSlots.pop_back();
    RefBase::slots[objectSlot].object = this;
    objectGeneration = RefBase::slots[objectSlot].generation;
}

Object::~Object() {
    if (IsAlive()) ReleaseSlot();
}

bool Object::IsAlive() const {
    return RefBase::slots[objectSlot].generation == objectGeneration;
}

int Object::ReferenceCount() const {
    return IsAlive() ? RefBase::slots[objectSlot].references : 0;
}

void Object::ReleaseSlot() {
    // References that still hold the old generation no longer match, so they leave the next
    // owner's count alone.
    RefBase::slots[objectSlot] = {.generation = objectGeneration + 1};
    freeSlots.push_back(objectSlot);
}

void Object::Retire() {
    if (!IsAlive()) return;
    // Raising the generation first makes IsAlive false, so the destructor will not release the
    // slot a second time.
    ReleaseSlot();
    retired.emplace_back(this);
}

void Object::FreeRetired() {
    // A destructor may retire more.
    while (!retired.empty()) {
        for (auto& object : std::exchange(retired, {})) object.reset();
    }
}

void Destroy(const RefBase& object) {
    if (object) doomed->push_back(object);
}

void DestroyNow(const RefBase& object) {
    if (Object* target = object.Target()) target->TearDown();
}

void RunDeferredDestruction() {
    // A teardown may queue more, which can move the vector: hence the index and the copy. An
    // object queued twice is an empty reference the second time.
    for (std::size_t i = 0; i < doomed->size(); ++i) DestroyNow(RefBase((*doomed)[i]));
    doomed->clear();
}

void ReportFailure(const Object* culprit, const std::exception& failure) {
    if (!culprit) return Log::Error("{}", failure.what());
    Log::Error("{}: {}", culprit->Label(), failure.what());
}

}  // namespace engine
