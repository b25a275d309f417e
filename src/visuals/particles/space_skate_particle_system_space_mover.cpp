/*
 * Shifts its node along x by the opposite of another node's movement since the last frame, up to a
 * limit.
 */
#include "visuals/particles/space_skate_particle_system_space_mover.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(SpaceSkateParticleSystemSpaceMover);

void SpaceSkateParticleSystemSpaceMover::Describe(engine::Type<SpaceSkateParticleSystemSpaceMover>& type) {
    type.Field("m_MainObject", &SpaceSkateParticleSystemSpaceMover::m_MainObject)
        .Field("m_MaxMovement", &SpaceSkateParticleSystemSpaceMover::m_MaxMovement);
}

void SpaceSkateParticleSystemSpaceMover::OnFrame() {
    const float back = m_LastWorldPosition.x - m_MainObject->Position().x;
    if (back == 0) return;
    const engine::Vec3 step{engine::Clamp(back, -m_MaxMovement, m_MaxMovement), 0, 0};
    GetNode().SetPosition(GetNode().Position() + step);
    // Takes the full position even after a clamped step, so the excess is dropped: a move of 0.2
    // shifts the node by -0.05, with no catching up.
    m_LastWorldPosition = m_MainObject->Position();
}

}  // namespace Ruvek
