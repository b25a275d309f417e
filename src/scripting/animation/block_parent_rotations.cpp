/*
 * Stores the node's rotation when blocked and writes it back every late frame until unblocked.
 */
#include "scripting/animation/block_parent_rotations.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(BlockParentRotations);

void BlockParentRotations::Describe(engine::Type<BlockParentRotations>& type) {
    type.Field("m_BlockOnAwake", &BlockParentRotations::m_BlockOnAwake)
        .Operation("block", &BlockParentRotations::block)
        .Operation("unblock", &BlockParentRotations::unblock);
}

void BlockParentRotations::OnWake() {
    if (m_BlockOnAwake) block();
}

void BlockParentRotations::OnLateFrame() {
    // The optional is both switch and value: while it is empty, the node turns with its parents.
    if (m_BlockedRotation) GetNode().SetRotation(*m_BlockedRotation);
}

}  // namespace Ruvek
