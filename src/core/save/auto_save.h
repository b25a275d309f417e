#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Saves when the application goes to the background and when it quits.
class AutoSave : public engine::Component {
public:
    static void Describe(engine::Type<AutoSave>&) {}

    void OnWake() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace Ruvek
