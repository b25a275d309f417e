#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Ruvek {

class CutsceneCheckpoint;
class RVKCharacterController;
class RVKTouchInput;

/// Takes the hero out of the player's hands and leads it through a list of stages.
class Cutscene : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    static void Describe(engine::Type<Cutscene>& type);

    static bool inCutscene();
    static void SetInCutScene(bool value);

    /// A start is ignored while it runs, without a hero, and without a first stage.
    void CutsceneStart();
    void CutsceneStart(engine::Ref<RVKCharacterController> hero);
    /// With the hero that owns the collider.
    void CutsceneStart(engine::Ref<engine::Collider> collider);

    /// Ends the current stage, and after the last one the cutscene.
    void NextCheckpoint();
    /// Releases a stage that waits.
    void Continue();
    bool waiting() const;

    // The hero walks until it is told otherwise.
    void MoveTo(int orientation) { characterSpeed = static_cast<float>(orientation); }
    void MoveCharacterRight() { MoveTo(1); }
    void MoveCharacterLeft() { MoveTo(-1); }
    void StopCharacter() { MoveTo(0); }

    void JumpCharacter();
    void BarkCharacter();
    void BackflipCharacter();

    /// Switches to the rig's `CameraObjectFollow`, which keeps the target that the scene gave it.
    void CameraControlToObject(engine::Ref<engine::Node> target);
    void CameraControlToCharacter();

    void OnWake() override { ResetCheckpoints(); }
    void OnFrame() override;

    engine::List<engine::Ref<CutsceneCheckpoint>> checkpoints;
    bool showLetterBoxStart = true;
    bool showLetterBoxEnd = false;
    bool showHudControllsStart = false;
    bool showHudControllsEnd = true;
    /// From -1 (left) to 1 (right). It carries over into the next run.
    float characterSpeed = 0;
    TriggerEvent onStart;
    TriggerEvent onComplete;
    engine::Ref<RVKTouchInput> touchInput;

    // For others to read.

    engine::Ref<RVKCharacterController> character;
    bool activated = false;

private:
    engine::Ref<CutsceneCheckpoint> CurrentCheckpoint() const;
    void ResetCheckpoints();
    void CutsceneCompleted();

    int checkpointCounter = 0;
};

}  // namespace Ruvek
