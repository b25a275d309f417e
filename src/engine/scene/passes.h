#pragma once

#include "engine/base/function_ref.h"
#include "engine/scene/hook.h"

namespace engine {

class Component;

/// Keeps, for each hook, the live components that override it, in calling order.
class Passes {
public:
    /// Starts the components that wait for that, then calls the hook on those that were live before the pass.
    static void Run(Hook hook, void (Component::*callback)());
    static void Run(Hook hook, FunctionRef<void(Component&)> callback);

    /// For a stage of the frame that calls components without being a pass.
    static void RunStarts();

    static void Join(Component& component);
    static void Leave(Component& component);
    /// Only for a member of the hook's pass; see `Component::Rest`.
    static void SetResting(Component& component, Hook hook, bool resting);

    /// Whether `a` is called before `b`.
    static bool Precedes(Hook hook, const Component& a, const Component& b);

private:
    template <class Callback>
    static void Walk(Hook hook, Callback callback);
    static void Tidy(Hook hook);
};

}  // namespace engine
