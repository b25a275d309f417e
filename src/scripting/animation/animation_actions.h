#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

struct AnimationAction {
    static void Describe(engine::Type<AnimationAction>& type);

    void InvokeAnimationAction() const { actionEvent(); }

    std::string name;
    float delay = 0;
    engine::Event<> actionEvent;
};

/// Events that an animation raises by name.
class AnimationActions : public engine::Component {
public:
    static void Describe(engine::Type<AnimationActions>& type);

    /// Fires every action of that name, each after its own delay.
    void InvokeAnimationAction(const std::string& name);

    engine::List<AnimationAction> events;
};

}  // namespace Ruvek
