#pragma once

#include "hero/input/rvk_input.h"

namespace Ruvek {

/// Keys for the dog; the mouse handles the world, so the virtual cursor is hidden.
class RVKKeyboardInput : public RVKInput {
public:
    static void Describe(engine::Type<RVKKeyboardInput>& type);

    void Activate() override;

private:
    void OnFrame() override;
};

}  // namespace Ruvek
