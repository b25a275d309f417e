#pragma once

#include "engine/ui/events/handlers.h"

namespace Ruvek {

/// Something that each press turns on by one step. Its node eases toward `targetRotation`.
class TapRotator : public engine::Component, public engine::PressHandler {
public:
    enum class SpaceType { WORLD, LOCAL };

    static void Describe(engine::Type<TapRotator>& type);

    /// Works while locked against taps too.
    virtual void NextStep() = 0;

    void OnPointerDown(const engine::Pointer& pointer) override;

    /// After the step that a press made.
    engine::Event<> onTap;
    engine::Event<int> onStep;

    float targetRotation = 0;

protected:
    void OnFrame() override;

    virtual bool TakesTaps() const = 0;
    virtual SpaceType Space() const = 0;

    /// Turns the node by that share of the way that is left.
    void Approach(float share);
};

}  // namespace Ruvek
