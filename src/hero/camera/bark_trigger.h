#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Lets a scene make the dog bark, without knowing the dog.
class BarkTrigger : public engine::Component {
public:
    using BarkDelegate = engine::Event<engine::Ref<engine::Node>>;

    static void Describe(engine::Type<BarkTrigger>& type);

    inline static engine::Static<BarkDelegate> barkDelegate;
    inline static engine::Static<BarkDelegate> barkWithoutEffectDelegate;

    static void Bark(engine::Ref<engine::Node> target);
    static void BarkWithoutEffect(engine::Ref<engine::Node> target);

    /// At `barkTarget`, or else at this node.
    void Bark();

    engine::Ref<engine::Node> barkTarget;
};

}  // namespace Ruvek
