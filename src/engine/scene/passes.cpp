/*
 * Calls a hook on the components that override it, while those calls may make components join,
 * leave, rest or start. Joining appends to the hook's list and leaving only blanks an entry, so
 * neither shifts the entries under a running walk; Tidy closes the gaps and sorts before the next
 * one. List and component must agree on the index the component holds for each pass. Both forms of
 * Run drain the Start pass before they walk their own.
 */
#include "engine/scene/passes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/static.h"
#include "engine/content/type_info.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// A component knows its index in each pass and blanks that entry when it leaves, so the pointers never dangle.
struct Pass {
    std::vector<Component*> members;
    /// Beside `members`: whether each rests, so that a walk passes a resting one by without reading it.
    std::vector<std::uint8_t> resting;
    std::size_t sortedCount = 0;  // Those after it joined since the pass last began.
    bool hasGaps = false;
};
Static<std::array<Pass, kHookCount>> passes;

constexpr int kNotInPass = -1;

// The cast keeps only bits 0 to 7, so a hook needs a value below 8 to have a bit here.
std::uint8_t BitOf(Hook hook) {
    return static_cast<std::uint8_t>(1u << static_cast<int>(hook));
}
constexpr Hook kPassHooks[] = {Hook::Start, Hook::PhysicsStep, Hook::Frame, Hook::LateFrame,
                               Hook::Gui,   Hook::Pause,       Hook::Quit};

int IndexOf(Hook hook) {
    return static_cast<int>(hook);
}
Pass& PassOf(Hook hook) {
    return (*passes)[IndexOf(hook)];
}

// The index is cleared in the same step, so a second call does nothing. RunStarts blanks an entry
// before OnStart, and Leave may follow.
void Blank(Hook hook, int& index) {
    if (index == kNotInPass) return;
    PassOf(hook).members[std::exchange(index, kNotInPass)] = nullptr;
    PassOf(hook).hasGaps = true;
}

}  // namespace

// Types of equal order fall back to the serial. The sort in Tidy is not stable and would otherwise
// be free to shuffle them.
bool Passes::Precedes(Hook hook, const Component& a, const Component& b) {
    return std::pair(a.GetType().OrderOf(hook), a.componentSerial) <
           std::pair(b.GetType().OrderOf(hook), b.componentSerial);
}

void Passes::Join(Component& component) {
    for (Hook hook : kPassHooks) {
        // A component that leaves and joins again does not get a second OnStart.
        const bool wanted = component.GetType().Overrides(hook) && !(hook == Hook::Start && component.componentStarted);
        Pass& pass = PassOf(hook);
        component.componentPassIndex[IndexOf(hook)] = wanted ? static_cast<int>(pass.members.size()) : kNotInPass;
        if (!wanted) continue;
        pass.members.push_back(&component);
        pass.resting.push_back(false);
    }
}

void Passes::Leave(Component& component) {
    for (Hook hook : kPassHooks) Blank(hook, component.componentPassIndex[IndexOf(hook)]);
    component.componentResting = 0;
}

void Passes::SetResting(Component& component, Hook hook, bool resting) {
    // One that is not live is in no pass, and its indices may never have been set. Nor are they for a hook that has no
    // pass at all.
    if (!component.IsLive() || hook == Hook::Start || std::ranges::find(kPassHooks, hook) == std::end(kPassHooks))
        return;
    const int index = component.componentPassIndex[IndexOf(hook)];
    if (index == kNotInPass) return;
    // The component's own bit is the lasting record; Tidy rebuilds this list from it once entries
    // have moved.
    PassOf(hook).resting[index] = resting;
    if (resting) {
        component.componentResting |= BitOf(hook);
    } else {
        component.componentResting &= static_cast<std::uint8_t>(~BitOf(hook));
    }
}

void Passes::Tidy(Hook hook) {
    Pass& pass = PassOf(hook);
    // Blanking leaves the size alone, so a difference means that components joined. Gaps alone
    // need no sort, as erasing keeps the order.
    const bool grew = pass.sortedCount != pass.members.size();
    if (!grew && !pass.hasGaps) return;
    std::erase(pass.members, nullptr);
    if (grew) std::ranges::sort(pass.members, [hook](Component* a, Component* b) { return Precedes(hook, *a, *b); });
    pass.resting.resize(pass.members.size());
    int index = 0;
    for (Component* member : pass.members) {
        pass.resting[index] = (member->componentResting & BitOf(hook)) != 0;
        member->componentPassIndex[IndexOf(hook)] = index++;
    }
    pass.sortedCount = pass.members.size();
    pass.hasGaps = false;
}

template <class Callback>
void Passes::Walk(Hook hook, Callback callback) {
    Tidy(hook);
    const Pass& pass = PassOf(hook);
    // The count is fixed here, so components that join during the walk wait for the next one.
    // Entries are read by index each time because joining may reallocate the lists.
    for (std::size_t i = 0, count = pass.sortedCount; i < count; ++i) {
        if (pass.resting[i]) continue;
        if (Component* member = pass.members[i]) Guarded(member, [&] { callback(*member); });
    }
}

void Passes::RunStarts() {
    // OnStart may bring in more components, hence the loop. With one waiting, the first walk
    // leaves a single blank entry and the second erases it, which ends the loop.
    while (!PassOf(Hook::Start).members.empty()) {
        Walk(Hook::Start, [](Component& component) {
            // Marked before the call, so that leaving and joining again inside OnStart does not
            // queue another start.
            component.componentStarted = true;
            Blank(Hook::Start, component.componentPassIndex[IndexOf(Hook::Start)]);
            component.OnStart();
        });
    }
}

void Passes::Run(Hook hook, void (Component::*callback)()) {
    RunStarts();
    Walk(hook, [callback](Component& component) { (component.*callback)(); });
}

void Passes::Run(Hook hook, FunctionRef<void(Component&)> callback) {
    RunStarts();
    Walk(hook, callback);
}

}  // namespace engine
