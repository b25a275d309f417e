#pragma once

#include "engine/render/drawer.h"

namespace engine {

class Camera;

/// Lays out and paints the widgets below it, parents first and children in order. Disabling it hides them and makes
/// them deaf, while their components run on. That is all that a canvas inside another one does.
class Canvas final : public Drawer {
public:
    static void Describe(Type<Canvas>& type);

    // For the frame loop.
    static void LayOutAll();
    static void DrawOverlays();

    /// The outermost canvas around a node.
    static Ref<Canvas> Around(const Node& node);
    /// Whether the node is off or has a disabled canvas, which keeps it and its children out of the picture.
    static bool Skips(const Node& node);

    /// Brings all rectangles up to date now, for code that cannot wait for the end of the frame.
    void LayOut();

    /// The camera that sees it: the main one, or none for an overlay.
    Ref<Camera> ViewCamera() const;

    std::optional<Box> LocalBounds() override;
    void Paint(Painter& painter) override;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// In the world, cameras draw it like any drawer. Otherwise it is an overlay: it covers the screen above all
    /// cameras, takes pointers, and the world positions of its nodes are screen pixels.
    bool inWorld = false;

private:
    bool IsOutermost() const { return Around(GetNode()) == this; }
    bool IsOverlay() const { return !inWorld && IsOutermost(); }
    void CoverScreen();
};

}  // namespace engine
