#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"

namespace Ruvek {

class BalloonAnimator;

/// Where a hint's balloon is tied. Popping the inflated balloon opens the hint screen.
class HintRenderer : public engine::Component {
public:
    static void Describe(engine::Type<HintRenderer>& type);

    /// Each goes on from where the balloon is. It can be popped only when nearly full.
    void Inflate();
    void Deflate();

    void OnWake() override;

    /// The balloon's parent; without one it is put beside this node.
    engine::Ref<engine::Node> overrideParentTransform;
    engine::Ref<engine::Node> BalloonHintPrefab;
    /// Made on waking.
    engine::Ref<BalloonAnimator> balloonAnimator;
    float ropeLength = 2;
    float inflated = 1;
    float deflated = 0.2f;
    float duration = 1;
    /// After a pop, once the screen has been asked for.
    engine::Event<> onHintTap;

private:
    void MakeBalloon();
    void PlayInflation(bool forwards);
    void ShowInflation(float progress);
    void OnPop();
    engine::Routine ShowHintDelayed();

    std::optional<TinyTween> inflationTween;
    engine::RoutineHandle opening;
};

}  // namespace Ruvek
