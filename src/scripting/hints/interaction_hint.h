#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"

namespace engine {
class TexturedPictureDrawer;
}

namespace Ruvek {

/// Keeps a picture's spot of light on one of several things to touch. It runs in loops, and never changes its target
/// at the end of one, where the sparkle shows.
class InteractionHint : public engine::Component {
public:
    /// The seconds of a loop, and of the sparkle at its end.
    static constexpr float delayShow = 5;
    static constexpr float starDuration = 1;

    static void Describe(engine::Type<InteractionHint>& type);

    /// Back to the first target. Asked before waking, it starts the loop on waking.
    void Reset(bool restart);
    void Restart();
    void Stop();
    void Play();
    /// These two go round all targets but the last, until the loop next takes up `destinationIndex`.
    void Next() { Step(1); }
    void Previous() { Step(-1); }
    /// Ends the loop for good.
    void Destroy() { tween.reset(); }

    int destinationIndex() const { return _destinationIndex; }
    /// Clamped to the targets.
    void SetDestinationIndex(int index);

    void OnWake() override;
    void OnDestroy() override { Destroy(); }

    engine::Ref<engine::TexturedPictureDrawer> uvModifier;
    engine::List<engine::Ref<engine::Node>> interactionTargets;
    bool autoStart = false;

private:
    void Step(int by);
    void OnTweenUpdate();

    int _destinationIndex = 0;
    int _currentIndex = 0;
    std::optional<TinyTween> tween;
    bool reset = false;
};

}  // namespace Ruvek
