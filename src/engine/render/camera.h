#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RenderTexture;

/// Everything is painted back to front, so `Depth` and `Nothing` both draw over what earlier cameras left.
enum class ClearMode { Color, Depth, Nothing };

struct ViewRay {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
};

/// Draws the drawers of its layers as seen along its node's +z, whatever the node's scale. See also hooks.h.
///
/// Viewport positions run from (0, 0) at the bottom left to (1, 1), and screen positions are the same in pixels. The z
/// of both is the distance in front of the camera, in world units.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Type<Camera>& type);

    /// The live cameras, in the order they were enabled.
    static const List<Ref<Camera>>& All();
    /// The first live camera on a node tagged `kMainTag`.
    static Ref<Camera> Main();

    /// Width over height: `fixedAspect`, or else that of the target or the screen.
    float Aspect() const;
    /// Half the width and height of what it sees at that distance.
    Vec2 HalfViewSize(float distance = 0) const;
    /// World units a second, from its places in the last two frames drawn.
    Vec3 Velocity() const { return velocity; }

    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    /// Starts on the near plane.
    ViewRay ScreenToRay(Vec2 point) const;
    Mat4 WorldToClip() const;

    /// For the drawing module, once a frame.
    void MeasureVelocity();

    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = true;
    /// Half the height of an orthographic view.
    float size = 5;
    /// The vertical angle of a perspective view, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// 0 follows the target.
    float fixedAspect = 0;
    /// Lower depths draw first.
    float depth = 0;
    LayerMask layers = LayerMask::All();
    ClearMode clear = ClearMode::Color;
    Color background = kBlack;
    /// Empty for the screen.
    Ref<RenderTexture> target;

private:
    Vec3 velocity;
    std::optional<Vec3> lastPosition;
};

}  // namespace engine
