/*
 * Describes small components whose operations can be called by name, and implements the two that
 * act on other components. One fires a trigger on the animator beside a given collider; the other
 * refreshes the bounds of the meshes under a node.
 */
#include "visuals/helpers/scene_actions.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"

namespace Ruvek {

RUVEK_REGISTER(SetZ);

void SetZ::Describe(engine::Type<SetZ>& type) {
    type.Operation("setWorldSpaceZ", &SetZ::setWorldSpaceZ)
        .Operation("setLocalSpaceZ", &SetZ::setLocalSpaceZ)
        .Operation("revertDefaultZ", &SetZ::revertDefaultZ);
}

RUVEK_REGISTER(SetTriggerOnCurrentCollider);

void SetTriggerOnCurrentCollider::Describe(engine::Type<SetTriggerOnCurrentCollider>& type) {
    type.Field("m_TriggerName", &SetTriggerOnCurrentCollider::m_TriggerName)
        .Operation("setTrigger", &SetTriggerOnCurrentCollider::setTrigger);
}

void SetTriggerOnCurrentCollider::setTrigger(const engine::Collider& collider) const {
    // The animator is looked up on the collider at each call, not on this component's own node, so
    // one component can serve many colliders.
    if (const auto animator = collider.Get<engine::Animator>()) animator->Fire(m_TriggerName);
}

RUVEK_REGISTER(RecalculateBoundsChildren);

void RecalculateBoundsChildren::Describe(engine::Type<RecalculateBoundsChildren>& type) {
    type.Operation("RecalculateBounds", &RecalculateBoundsChildren::RecalculateBounds);
}

void RecalculateBoundsChildren::RecalculateBounds(engine::Node& trs) {
    for (const auto& drawer : trs.FindAllBelow<engine::MeshDrawer>(engine::Search::All)) {
        // Drawers without a mesh are passed over.
        if (drawer->mesh) drawer->mesh->RecalculateBounds();
    }
}

}  // namespace Ruvek
