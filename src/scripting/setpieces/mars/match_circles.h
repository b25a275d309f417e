#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class RotateWithFinger;

/// One ring of a `MatchCircles`, and the angle at which it matches.
struct MathCirclesItem {
    static void Describe(engine::Type<MathCirclesItem>& type);

    /// Looks again, and raises `onMatch` or `onMismatch` when the answer has changed.
    bool isMatchingAngle();

    engine::Ref<RotateWithFinger> circle;
    float destinationAngle = 0;
    /// How far off, in degrees either way, still counts.
    float deviationAngle = 10;
    bool _isMatching = false;
    engine::Event<> onMatch;
    engine::Event<> onMismatch;
};

/// Rings that the finger turns until every one of them is at its angle; then they lock there.
class MatchCircles : public engine::Component {
public:
    using OnCompleteEvent = engine::Event<>;

    static void Describe(engine::Type<MatchCircles>& type);

    void OnFrame() override;

    engine::List<MathCirclesItem> circles;
    OnCompleteEvent onComplete;
};

}  // namespace Ruvek
