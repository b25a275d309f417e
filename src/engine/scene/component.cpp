/*
 * Carries a component through waking, enabling, disabling and destruction, and hands its routines
 * and timed calls to the scheduler. UpdateLiveness is the centre: others change a flag and call
 * it, and it runs whichever hooks bring the component in line. SayGoodbye runs the last hooks, and
 * TearDown then takes the component off its node.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/content/type.h"
#include "engine/scene/passes.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

const OperationInfo& RequireOperation(const Component& component, std::string_view name) {
    const OperationInfo* operation = component.GetType().FindOperation(name);
    if (!operation)
        throw std::invalid_argument(fmt::format("{} describes no operation '{}'", component.GetType().Name(), name));
    return *operation;
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

std::string Component::Label() const {
    return fmt::format("{} ({})", componentNode->Label(), GetType().Name());
}

void Component::SetEnabled(bool on) {
    // Before waking, only the switch is stored; updating here could wake the component too early.
    componentEnabled = on;
    if (componentWoken) UpdateLiveness();
}

// A disabled component on an active node still wakes, but then has no change of liveness, so
// OnEnable does not run.
void Component::UpdateLiveness() {
    if (!componentWoken) {
        if (!componentNode->IsActive() || componentDying) return;
        // Set before the hook, so that a nested call cannot wake it twice. While it is waking,
        // nested calls change nothing further; the outer call reads the switches afterwards, so a
        // component that disables itself in OnWake is never enabled by this call.
        componentWoken = true;
        componentWaking = true;
        Guarded(this, [&] { OnWake(); });
        componentWaking = false;
    }
    const bool live = componentEnabled && componentNode->IsActive() && !componentDying;
    if (componentWaking || live == componentLive) return;
    // The flag and the passes change before the hook, so a component that disables itself inside
    // OnEnable gets its OnDisable at once.
    componentLive = live;
    live ? Passes::Join(*this) : Passes::Leave(*this);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Rest(Hook hook) {
    Passes::SetResting(*this, hook, true);
}

void Component::Wake(Hook hook) {
    Passes::SetResting(*this, hook, false);
}

bool Component::IsResting(Hook hook) const {
    return componentResting & (1u << static_cast<int>(hook));
}

void Component::SayGoodbye() {
    // Marking it as dying lets this run once only and makes the update below disable it, so
    // OnDisable comes before OnDestroy.
    if (std::exchange(componentDying, true)) return;
    UpdateLiveness();
    if (componentWoken) Guarded(this, [&] { OnDestroy(); });
    StopRoutines();
}

void Component::TearDown() {
    if (componentDying) return;
    SayGoodbye();
    // Removed only after the last hooks, which can therefore still find it on the node.
    componentNode->components.Remove(this);
    if (GetType().HearsMoves()) --componentNode->movesHeard;
    Retire();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StartRoutine(std::string_view operation) {
    RequireOperation(*this, operation).Call(this, {});
}

void Component::StopRoutine(RoutineHandle& handle) {
    // The handle is emptied before the routine stops, so code that runs during the stop already
    // sees it cleared.
    std::exchange(handle, {}).Stop();
}

void Component::StopRoutine(std::string_view operation) {
    Scheduler::StopOwnedBy(*this, operation);
}

void Component::StopRoutines() {
    Scheduler::StopOwnedBy(*this);
}

void Component::Schedule(std::string_view operation, float seconds, float repeatEvery) {
    // The name is looked up now, so an unknown one throws here and not when the call falls due.
    Scheduler::Schedule(*this, RequireOperation(*this, operation), seconds, repeatEvery);
}

bool Component::IsScheduled(std::string_view operation) const {
    return Scheduler::IsScheduled(*this, operation);
}

void Component::CancelScheduled(std::string_view operation) {
    Scheduler::Cancel(*this, operation);
}

}  // namespace engine
