#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class Cutscene;
class CutsceneCheckpoint;

/// Nothing but `STOP` ends a walk, not even arriving.
enum class CutsceneType { STOP, MOVE_TO, JUMP_TO, JUMP, BARK, CUSTOM, WAIT_FOREVER, MOVE_LEFT, MOVE_RIGHT, BACKFLIP };

/// One step of a stage.
struct CutsceneData {
    static void Describe(engine::Type<CutsceneData>& type);

    /// Waits for `delay`, or at least for the next frame, and acts.
    engine::Routine Invoke() const;

    /// Set by the stage that lists it.
    engine::Ref<CutsceneCheckpoint> parent;
    float delay = 0;
    CutsceneType type = CutsceneType::CUSTOM;
    /// Raised by a `CUSTOM` step.
    engine::Event<> action;
};

/// One stage of a cutscene, on a node of its own where the hero is to go. That node is active only while it plays.
class CutsceneCheckpoint : public engine::Component {
public:
    static void Describe(engine::Type<CutsceneCheckpoint>& type);

    void Activate();
    void Deactivate();

    /// Runs the steps from the first, then hands over to the next stage.
    void Play();
    void Stop();

    /// A `WAIT_FOREVER` step holds while this is so.
    bool waiting() const { return _waiting; }
    void Wait() { _waiting = true; }
    void Continue() { _waiting = false; }

    /// Walks the hero until it has passed this node.
    engine::Routine MoveToCoroutine();
    engine::Routine WaitCoroutine();

    engine::List<CutsceneData> cutsceneData;
    /// Set by the cutscene that lists it.
    engine::Ref<Cutscene> cutscene;
    /// Where the hero was when the stage began.
    engine::Vec2 characterStartPosition;

private:
    engine::Routine PlayCoroutine();
    engine::Vec2 FromHero() const;

    engine::RoutineHandle lastCoroutine;
    int timesStopped = 0;
    engine::Vec2 targetDirection;
    bool _waiting = false;
};

}  // namespace Ruvek
