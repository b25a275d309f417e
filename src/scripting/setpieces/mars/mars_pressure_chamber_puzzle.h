#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Ruvek {

class RotateByMultystep;

/// The door of the pressure chamber. Turning its parts spells an identity (human, UFO or dog); a doorman lights green
/// for any of them, but scans the dog through only as a dog.
class MarsPressureChamberPuzzle : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    static void Describe(engine::Type<MarsPressureChamberPuzzle>& type);

    void onHumanComplete();
    void onUfoComplete();
    void onDogComplete();
    void onHumanUnclompleted() { m_HumanState = false; }
    void onUfoUnclompleted() { m_UfoState = false; }
    void onDogUncompleted() { m_DogState = false; }
    void onScanEnter() { Scan(true); }
    void onScanExit() { Scan(false); }
    void checkStatus();
    void resetStatus();
    /// The parts take taps again.
    void disablePuzzle();
    /// The parts stop taking taps.
    void enablePuzzle();
    void complete();

    void OnFrame() override;

    engine::Ref<engine::Node> m_DoorManGreenLigth;
    engine::Ref<engine::Node> m_DoorManRedLight;
    engine::Ref<engine::Animator> m_DoormanAnimator;
    engine::List<engine::Ref<RotateByMultystep>> m_Parts;
    bool m_HumanState = false;
    bool m_UfoState = false;
    bool m_DogState = false;
    /// Once the door has let the dog through, the scanner takes no more notice.
    bool m_IsDone = false;
    bool m_IsInTrigger = false;

    TriggerEvent onRedIcon;
    TriggerEvent onComplete;
    TriggerEvent onDisableMoving;
    TriggerEvent onEnableMoving;
    TriggerEvent onHuman;
    TriggerEvent onUfo;
    TriggerEvent onDog;

private:
    void Identified(bool& state, TriggerEvent& event);
    void Scan(bool inside);
    void SetPartsMoveable(bool moveable);
};

}  // namespace Ruvek
