#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;
class RenderTexture;

// Interfaces for components. Live ones are called in their order on the node, also when nothing is drawn.

/// For a component on a camera's node.
class CameraHooks {
public:
    /// The last moment to move the camera, or to give it a target.
    virtual void OnBeforeCull(Camera& /*camera*/) {}
    virtual void OnAfterDraw(Camera& /*camera*/) {}

protected:
    ~CameraHooks() = default;
};

/// For a component on a camera's node; it comes after `OnAfterDraw`.
class ImageEffect {
public:
    /// `source` holds all that has been drawn into `destination` (empty for the screen); `Drawing::Blit` it back.
    virtual void OnImage(RenderTexture& source, const Ref<RenderTexture>& destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// For a component on a drawer's node.
class DrawHook {
public:
    /// Before each camera that sees the drawer draws it. A drawer that has nothing to draw yet counts as seen.
    virtual void OnBeforeDraw(Camera& camera) = 0;

protected:
    ~DrawHook() = default;
};

/// Hands `call` each live component of the node that implements `Hooks`, logging what it throws.
template <class Hooks, class Call>
void CallHooks(const Node& node, Call call) {
    // By index, since a hook may add components.
    for (int i = 0; i < node.Components().Count(); ++i) {
        Component* component = node.Components()[i].Get();
        Hooks* hooks = dynamic_cast<Hooks*>(component);
        if (hooks && component->IsLive()) Guarded(component, [&] { call(*hooks); });
    }
}

}  // namespace engine
