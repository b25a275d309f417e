#pragma once

#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "support/engine_test.h"
#include "support/near.h"

/// For what needs a camera rig. Its camera stands still, and sees 10 by 5 units.
template <class Base = EngineTest>
class StagedTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->Load(R"(
from: camera/rig
components:
  Camera: {size: 2.5, fixedAspect: 2}
  CameraController: {activeMovementType: custom}
)");
    }

    void LookAt(engine::Vec2 point) { this->NodeNamed("Camera").SetPosition(point); }
};

inline const engine::Geometry& ShapeOn(const engine::Node& node) {
    return node.Get<engine::MeshDrawer>()->mesh->Shape();
}
