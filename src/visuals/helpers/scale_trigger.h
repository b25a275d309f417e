#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Grows and shrinks a node between two scales. A change of mind turns back from where it is.
class ScaleTrigger : public engine::Component {
public:
    enum class ScaleState { NONE, GROW, SHRINK };

    static void Describe(engine::Type<ScaleTrigger>& type);

    ScaleState state() const { return _state; }
    /// Setting the state it already has does nothing. Before waking, the state is only stored.
    void SetState(ScaleState newState);
    void Grow() { SetState(ScaleState::GROW); }
    void Shrink() { SetState(ScaleState::SHRINK); }
    void ChangeScale(engine::Vec2 scale);

    void OnWake() override;

    engine::Ref<engine::Node> target;
    /// Whether it starts at `maxScale`.
    bool scaleOnAwake = true;
    bool playOnAwake = false;
    engine::Vec2 minScale{1, 1};
    engine::Vec2 maxScale{2, 2};
    engine::Curve easing = engine::Curve::Ease();
    float duration = 1;

private:
    void OnTweenUpdate(const TinyTween& change);

    ScaleState _state = ScaleState::NONE;
    std::optional<TinyTween> tween;
};

}  // namespace Ruvek
