#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Holds its node's rotation in the world, however its parents turn.
class BlockParentRotations : public engine::Component {
public:
    static void Describe(engine::Type<BlockParentRotations>& type);

    void block() { m_BlockedRotation = GetNode().Rotation(); }
    void unblock() { m_BlockedRotation.reset(); }

    void OnWake() override;
    void OnLateFrame() override;

    bool m_BlockOnAwake = false;

private:
    std::optional<engine::Quat> m_BlockedRotation;
};

}  // namespace Ruvek
