#pragma once

#include "hero/input/rvk_input.h"

namespace Ruvek {

/// One stick for the dog and the other for the virtual cursor.
class RVKGamePadInput : public RVKInput {
public:
    static void Describe(engine::Type<RVKGamePadInput>& type);

    void Activate() override;
    void Deactivate() override;

private:
    void OnFrame() override;
    void OnGui() override;

    static void SteerCursor();
};

}  // namespace Ruvek
