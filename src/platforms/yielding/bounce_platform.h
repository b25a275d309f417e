#pragma once

#include "platforms/yielding/sprung_platform.h"

namespace Ruvek {

/// A trampoline. Each bounce adds to its power, which drains again with time.
class BouncePlatform : public SprungPlatform {
public:
    static void Describe(engine::Type<BouncePlatform>& type);

    /// Whether it bobs when left alone.
    bool floatingPlatform = true;
    engine::Ref<engine::Node> bounceLevel;
    float minJumpPower = 1;
    float maxJumpPower = 3;
    float jumpInscreasePower = 1;
    float jumpDecreaseSpeed = 5;
    /// The next bounce, as a factor on the hero's own jump.
    float jumpPower = 1;
    engine::Event<> onJump;

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnCharacterEnter(RVKCharacterController& character) override;

    void AddPower(float change);
};

}  // namespace Ruvek
