#pragma once

#include "core/tween/tiny_tween.h"

namespace engine {
class PictureDrawer;
}

namespace Ruvek {

class Checkpoint;

/// A checkpoint's sign, which swings up and fades in when the checkpoint is unlocked.
class CheckpointRenderer : public engine::Component {
public:
    static void Describe(engine::Type<CheckpointRenderer>& type);

    void Trigger();

    void OnWake() override;

    engine::Ref<Checkpoint> checkpoint;
    engine::Ref<engine::Node> graphicsTrasform;
    engine::Ref<engine::Node> graphicsUnlocked;
    engine::Ref<engine::Node> graphicsLocked;
    engine::Ref<engine::PictureDrawer> svg;
    engine::Curve easing;
    float startRotation = -180;
    float endRotation = 0;

private:
    void Prepare();
    void Animate(const TinyTween& progress);

    std::optional<TinyTween> tween;
};

}  // namespace Ruvek
