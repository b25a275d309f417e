#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Moves its node against the sideways movement of another.
class SpaceSkateParticleSystemSpaceMover : public engine::Component {
public:
    static void Describe(engine::Type<SpaceSkateParticleSystemSpaceMover>& type);

    void OnWake() override { m_LastWorldPosition = m_MainObject->Position(); }
    void OnFrame() override;

    engine::Ref<engine::Node> m_MainObject;
    /// The longest step in one frame.
    float m_MaxMovement = 0.05f;

private:
    engine::Vec3 m_LastWorldPosition;
};

}  // namespace Ruvek
