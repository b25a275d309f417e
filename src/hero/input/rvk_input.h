#pragma once

#include "engine/input/actions.h"
#include "engine/scene/component.h"
#include "hero/input/player_input.h"

namespace Ruvek {

class RVKCharacterController;

enum class RVKInputType { KEYBOARD, TOUCH, GAME_PAD, APPLE_TV };

/// A source of the hero's commands. The hero adds it to its own node, activates it and destroys it again.
class RVKInput : public engine::Component {
public:
    static void Describe(engine::Type<RVKInput>& type);

    /// Both tell the scene manager's listeners; an override calls them after its own steps.
    virtual void Activate();
    virtual void Deactivate();

    /// That of the source activated last, for a listener that wakes after the hero.
    inline static engine::Static<RVKInputType> latestType{RVKInputType::TOUCH};

    RVKInputType type = RVKInputType::KEYBOARD;
    /// Set before `Activate` and cleared after `Deactivate`.
    engine::Ref<RVKCharacterController> characterController;
    /// The source drives the hero only while this is true.
    bool moveable = true;

protected:
    RVKInput() = default;

    bool DrivesHero() const { return moveable && characterController; }
    /// Passes this frame's "Move Horizontal" and "Jump" on to the hero.
    void WalkAndJump();
    void SendJump(bool pressed, bool released);
    /// Sets the opacity of the registered hero, if there is one.
    static void FadeHero(float alpha);

private:
    engine::Actions::Named walkAction{std::string(PlayerInput::MoveHorizontal)};
    engine::Actions::Named jumpAction{std::string(PlayerInput::Jump)};
};

}  // namespace Ruvek
