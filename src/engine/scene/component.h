#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/static.h"
#include "engine/scene/event.h"
#include "engine/scene/hook.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace engine {

/// A piece of behaviour on a node. Each subclass has a `static void Describe(Type<T>&)` and, in its .cpp file, a
/// `RUVEK_REGISTER` (engine/content/type.h). Constructors only give defaults: the node is not there yet.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// Still usable after destruction, until the frame is over.
    Node& GetNode() const { return *componentNode; }
    /// The node's name.
    const std::string& Name() const override { return componentNode->Name(); }
    std::string Label() const override;

    /// A component on the same node.
    template <class T>
    Ref<T> Get() const {
        return componentNode->Get<T>();
    }

    bool IsEnabled() const { return componentEnabled; }
    void SetEnabled(bool on);
    bool HasWoken() const { return componentWoken; }
    /// Enabled on an active node: true from just before `OnEnable` to just before `OnDisable`.
    bool IsLive() const { return componentLive; }

    /// While a live component has nothing to do in a repeating hook, it can rest from it: the pass then passes it by
    /// without reading it. After `Wake` it is called in its place again, in the running pass too if its turn has not
    /// come. Going out of its passes (disabled, inactive) wakes it.
    void Rest(Hook hook);
    void Wake(Hook hook);
    bool IsResting(Hook hook) const;

    /// Runs the routine up to its first wait. It stops with the node's deactivation, not with this component's
    /// disabling; on an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts a described operation that returns a `Routine`.
    void StartRoutine(std::string_view operation);
    /// Stops the routine and clears the handle.
    void StopRoutine(RoutineHandle& handle);
    /// Stops the routines that were started by this name.
    void StopRoutine(std::string_view operation);
    void StopRoutines();

    /// Calls a described operation after `seconds` of game time, also while disabled or inactive, and then every
    /// `repeatEvery` seconds if that is above 0.
    void Schedule(std::string_view operation, float seconds, float repeatEvery = 0);
    bool IsScheduled(std::string_view operation) const;
    /// Without a name, cancels all of this component's calls.
    void CancelScheduled(std::string_view operation = {});

    // Hooks. Only the engine calls them; an override calls its base class's itself.

    /// Once, when the node is first active, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before any of the repeating hooks.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// After the cameras and canvases, for the immediate GUI.
    virtual void OnGui() {}
    /// The application went to the background or came back.
    virtual void OnPause(bool /*paused*/) {}
    /// Before anything is torn down.
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// The node went inactive and every `OnDisable` that this caused has run. Disabled components hear it too.
    virtual void OnDeactivated() {}
    /// Only if it woke. `Ref`s into the dying subtree still work.
    virtual void OnDestroy() {}

    // Notices to a live component about its node.

    /// The world placement was written for the first time since it was last read. Only take a note here.
    virtual void OnMoved() {}
    /// This node or one of its ancestors got another parent.
    virtual void OnAncestryChanged() {}
    /// A child came, went, changed its place in the order or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Node;
    friend class Passes;
    friend class Scheduler;

    void TearDown() override;
    /// Wakes, enables or disables, until the state matches the switches.
    void UpdateLiveness();
    void SayGoodbye();

    Node* componentNode = nullptr;  // Never freed before this component is.
    bool componentEnabled = true;
    bool componentWoken = false;
    bool componentWaking = false;
    bool componentLive = false;
    bool componentStarted = false;
    bool componentDying = false;
    bool componentHadRoutines = false;
    unsigned componentSerial = 0;
    std::array<int, kHookCount> componentPassIndex{};
    /// A bit for each hook that it rests from.
    std::uint8_t componentResting = 0;
};

}  // namespace engine
