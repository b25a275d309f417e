#pragma once

#include "platforms/rotation/tap_rotator.h"

namespace Ruvek {

/// Goes through a list of angles, and skips those that its linked rotators are turned to.
class RotateByMultystep : public TapRotator {
public:
    static void Describe(engine::Type<RotateByMultystep>& type);

    /// Does nothing when every angle is taken.
    void NextStep() override;
    /// Mind the sense: true locks it against taps.
    void moveable(bool moveable) { m_Moveable = moveable; }

    engine::List<float> m_Steps;
    /// The linked rotators.
    engine::List<engine::Ref<RotateByMultystep>> m_SerializedOutputs;
    int m_InitStep = 0;
    SpaceType m_SpaceType = SpaceType::LOCAL;
    bool m_Moveable = false;

    int m_CurrentStep = 0;

private:
    void OnWake() override;

    bool TakesTaps() const override { return !m_Moveable; }
    SpaceType Space() const override { return m_SpaceType; }

    bool IsTaken(float angle) const;
    void GoToStep(int index);
};

}  // namespace Ruvek
