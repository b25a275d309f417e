#pragma once

#include "core/flow/scene_manager.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"
#include "support/drawn_test.h"
#include "support/near.h"
#include "support/tally.h"

/// The shipped dog and camera rig in templates/camera_stage. `Fixture` decides whether it is drawn.
template <class Fixture>
class OnStage : public Fixture {
protected:
    using Fixture::Fixture;

    /// `overrides` is a list of changes to the stage's children.
    void LoadStage(std::string_view overrides = "[]") {
        this->Load(fmt::format("{{from: camera_stage, children: {}}}", overrides));
        hero = Fixture::template On<Ruvek::RVKCharacterController>("Dog");
        Ruvek::SceneManager::AddPlayer(hero);
        rig = Ruvek::CameraController::instance();
        this->RunSeconds(0.3f);
    }

    void PutHero(engine::Vec2 place) { hero->Teleport(place); }
    engine::Vec2 CameraPlace() const { return rig->GetNode().Position2D(); }

    engine::Ref<Ruvek::RVKCharacterController> hero;
    engine::Ref<Ruvek::CameraController> rig;
};

using StageTest = OnStage<EngineTest>;
