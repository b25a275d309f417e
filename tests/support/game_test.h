#pragma once

#include "engine/math/vector.h"
#include "support/engine_test.h"

namespace Ruvek {

class RVKCharacterController;

/// An engine with the game started up on it, as after the logos.
class GameTest : public EngineTest {
protected:
    void SetUp() override;

    /// Loads a level as the menu does, without waiting for it. The names are its asset's path and a checkpoint's.
    static void BeginLoading(std::string_view level, std::string_view checkpoint = {});
    /// The same, and runs until the iris has opened.
    void Play(std::string_view level = "levels/yard", std::string_view checkpoint = {});
    static RVKCharacterController& Dog();
    /// Puts the dog there and lets the triggers notice.
    void Visit(engine::Vec2 place);
};

}  // namespace Ruvek
