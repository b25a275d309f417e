#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Ruvek {

/// Lets events change its node's depth.
class SetZ : public engine::Component {
public:
    static void Describe(engine::Type<SetZ>& type);

    void setWorldSpaceZ(float z) { GetNode().SetPosition(engine::Vec3(GetNode().Position2D(), z)); }
    void setLocalSpaceZ(float z) {
        GetNode().SetLocalPosition(engine::Vec3(engine::Vec2(GetNode().LocalPosition()), z));
    }
    /// Back to the world depth that it woke at.
    void revertDefaultZ() { setWorldSpaceZ(m_DefaultZ); }

    void OnWake() override { m_DefaultZ = GetNode().Position().z; }

private:
    float m_DefaultZ = 0;
};

/// Fires a trigger of the animator on a collider's node, if there is one.
class SetTriggerOnCurrentCollider : public engine::Component {
public:
    static void Describe(engine::Type<SetTriggerOnCurrentCollider>& type);

    void setTrigger(const engine::Collider& collider) const;

    std::string m_TriggerName;
};

/// Measures every mesh on and below its node anew, each time it is enabled.
class RecalculateBoundsChildren : public engine::Component {
public:
    static void Describe(engine::Type<RecalculateBoundsChildren>& type);

    static void RecalculateBounds(engine::Node& trs);

    void OnEnable() override { RecalculateBounds(GetNode()); }
};

}  // namespace Ruvek
