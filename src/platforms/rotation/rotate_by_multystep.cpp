/*
 * Picks the next free angle from `m_Steps` and hands it on as `targetRotation`, which the linked
 * rotators in turn read to see what is taken.
 */
#include "platforms/rotation/rotate_by_multystep.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(RotateByMultystep);

void RotateByMultystep::Describe(engine::Type<RotateByMultystep>& type) {
    type.Base<TapRotator>()
        .Field("m_Steps", &RotateByMultystep::m_Steps)
        .Field("m_SerializedOutputs", &RotateByMultystep::m_SerializedOutputs)
        .Field("m_InitStep", &RotateByMultystep::m_InitStep)
        .Field("m_SpaceType", &RotateByMultystep::m_SpaceType)
        .Field("m_Moveable", &RotateByMultystep::m_Moveable)
        .Operation("moveable", &RotateByMultystep::moveable);
}

void RotateByMultystep::NextStep() {
    // The count runs up to the full length, so the present step is tried last and may be chosen
    // again.
    for (int ahead = 1; ahead <= m_Steps.Count(); ++ahead) {
        const int index = engine::WrapIndex(m_CurrentStep + ahead, m_Steps.Count());
        if (IsTaken(m_Steps[index])) continue;
        GoToStep(index);
        return onStep(index);
    }
}

void RotateByMultystep::OnWake() {
    GoToStep(m_InitStep);
    Approach(1);
}

bool RotateByMultystep::IsTaken(float angle) const {
    // The match is exact: a linked rotator at 360 does not take 0. Empty links are passed over.
    return std::ranges::any_of(m_SerializedOutputs,
                               [&](const auto& linked) { return linked && linked->targetRotation == angle; });
}

void RotateByMultystep::GoToStep(int index) {
    // The index is not wrapped here, so `m_InitStep` must lie within the list.
    targetRotation = m_Steps[index];
    m_CurrentStep = index;
}

}  // namespace Ruvek
