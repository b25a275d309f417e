#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Switches its targets on when a box around its node comes into view, and off when it leaves. Its own node must not be
/// among them.
class SceneObjectCulling : public engine::Component {
public:
    static void Describe(engine::Type<SceneObjectCulling>& type);

    /// Without `force`, the targets are switched only if the answer has changed.
    void CheckFrustum(bool force);
    void SetActiveTargets(bool value);

    void OnStart() override { CheckFrustum(true); }
    void OnFrame() override { CheckFrustum(false); }

    engine::List<engine::Ref<engine::Node>> targets;
    /// Measured from the node's position.
    engine::Rect bounds{-1, -1, 2, 2};

private:
    bool lastInFrustum = false;
};

}  // namespace Ruvek
