/*
 * Keeps a doorman's lights, animator flags and events in step with three identity flags and a
 * record of whether the scanner is occupied. The identity calls set or clear those flags, and
 * OnFrame turns a change between some identity and none into green or red. checkStatus passes only
 * the dog identity. Once m_IsDone is set, scanner calls and resets are ignored, and nothing in
 * this class clears it again.
 */
#include "scripting/setpieces/mars/mars_pressure_chamber_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "platforms/rotation/rotate_by_multystep.h"

namespace Ruvek {

RUVEK_REGISTER(MarsPressureChamberPuzzle);

void MarsPressureChamberPuzzle::Describe(engine::Type<MarsPressureChamberPuzzle>& type) {
    type.Field("m_DoorManGreenLigth", &MarsPressureChamberPuzzle::m_DoorManGreenLigth)
        .Field("m_DoorManRedLight", &MarsPressureChamberPuzzle::m_DoorManRedLight)
        .Field("m_DoormanAnimator", &MarsPressureChamberPuzzle::m_DoormanAnimator)
        .Field("m_Parts", &MarsPressureChamberPuzzle::m_Parts)
        .Field("m_HumanState", &MarsPressureChamberPuzzle::m_HumanState)
        .Field("m_UfoState", &MarsPressureChamberPuzzle::m_UfoState)
        .Field("m_DogState", &MarsPressureChamberPuzzle::m_DogState)
        .Field("m_IsDone", &MarsPressureChamberPuzzle::m_IsDone)
        .Field("m_IsInTrigger", &MarsPressureChamberPuzzle::m_IsInTrigger)
        .Field("onRedIcon", &MarsPressureChamberPuzzle::onRedIcon)
        .Field("onComplete", &MarsPressureChamberPuzzle::onComplete)
        .Field("onDisableMoving", &MarsPressureChamberPuzzle::onDisableMoving)
        .Field("onEnableMoving", &MarsPressureChamberPuzzle::onEnableMoving)
        .Field("onHuman", &MarsPressureChamberPuzzle::onHuman)
        .Field("onUfo", &MarsPressureChamberPuzzle::onUfo)
        .Field("onDog", &MarsPressureChamberPuzzle::onDog)
        .Operation("onHumanComplete", &MarsPressureChamberPuzzle::onHumanComplete)
        .Operation("onUfoComplete", &MarsPressureChamberPuzzle::onUfoComplete)
        .Operation("onDogComplete", &MarsPressureChamberPuzzle::onDogComplete)
        .Operation("onHumanUnclompleted", &MarsPressureChamberPuzzle::onHumanUnclompleted)
        .Operation("onUfoUnclompleted", &MarsPressureChamberPuzzle::onUfoUnclompleted)
        .Operation("onDogUncompleted", &MarsPressureChamberPuzzle::onDogUncompleted)
        .Operation("onScanEnter", &MarsPressureChamberPuzzle::onScanEnter)
        .Operation("onScanExit", &MarsPressureChamberPuzzle::onScanExit)
        .Operation("checkStatus", &MarsPressureChamberPuzzle::checkStatus)
        .Operation("resetStatus", &MarsPressureChamberPuzzle::resetStatus)
        .Operation("disablePuzzle", &MarsPressureChamberPuzzle::disablePuzzle)
        .Operation("enablePuzzle", &MarsPressureChamberPuzzle::enablePuzzle)
        .Operation("complete", &MarsPressureChamberPuzzle::complete);
}

// The green light's own switch is the memory of the last answer, so each branch runs only on a
// change. With the light off and m_UfoState just set, the first branch turns it on; on the next
// frame green is true and neither branch runs. Going from one identity to another within a frame
// changes nothing here.
void MarsPressureChamberPuzzle::OnFrame() {
    const bool identified = m_HumanState || m_UfoState || m_DogState;
    const bool green = m_DoorManGreenLigth->IsSwitchedOn();
    if (identified && !green) {
        m_DoorManGreenLigth->SetActive(true);
        m_DoorManRedLight->SetActive(false);
        m_DoormanAnimator->SetFlag("Active", true);
    } else if (!identified && green) {
        m_DoorManGreenLigth->SetActive(false);
        m_DoorManRedLight->SetActive(true);
        m_DoormanAnimator->SetFlag("Active", false);
        onRedIcon();
        // Takes back what the doorman showed for the lost identity. After a success resetStatus
        // returns at once, so the flags stay as they are.
        resetStatus();
    }
}

void MarsPressureChamberPuzzle::onHumanComplete() {
    Identified(m_HumanState, onHuman);
}

void MarsPressureChamberPuzzle::onUfoComplete() {
    Identified(m_UfoState, onUfo);
}

void MarsPressureChamberPuzzle::onDogComplete() {
    Identified(m_DogState, onDog);
}

// Shared by the three identities; state and event must belong to the same one. It does not touch
// the lights, which follow in OnFrame.
void MarsPressureChamberPuzzle::Identified(bool& state, TriggerEvent& event) {
    state = true;
    // resetStatus clears this animator flag but leaves m_IsInTrigger alone. If the identity is
    // lost and found again while the scanner stays occupied, no new onScanEnter is needed: the
    // flag is restored from the record here.
    m_DoormanAnimator->SetFlag("OnTrigger", m_IsInTrigger);
    event();
}

void MarsPressureChamberPuzzle::Scan(bool inside) {
    if (m_IsDone) return;
    m_IsInTrigger = inside;
    m_DoormanAnimator->SetFlag("OnTrigger", inside);
}

// Human and UFO end in the same refusal as no identity at all. Only success sets m_IsDone; a
// refusal leaves the scanner working for another try.
void MarsPressureChamberPuzzle::checkStatus() {
    if (m_DogState) {
        m_DoormanAnimator->SetFlag("Success", true);
        m_IsDone = true;
    } else {
        m_DoormanAnimator->SetFlag("Success", false);
    }
}

void MarsPressureChamberPuzzle::resetStatus() {
    if (m_IsDone) return;
    m_DoormanAnimator->SetFlag("Success", false);
    m_DoormanAnimator->SetFlag("OnTrigger", false);
}

void MarsPressureChamberPuzzle::disablePuzzle() {
    SetPartsMoveable(false);
    onDisableMoving();
}

void MarsPressureChamberPuzzle::enablePuzzle() {
    SetPartsMoveable(true);
    onEnableMoving();
}

void MarsPressureChamberPuzzle::SetPartsMoveable(bool moveable) {
    // In the parts' own sense, true locks them against taps.
    for (const auto& part : m_Parts) part->moveable(moveable);
}

void MarsPressureChamberPuzzle::complete() {
    // Raised before m_IsDone is set, so unless checkStatus has already set it, a handler running
    // inside the event can still scan or reset.
    onComplete();
    m_IsDone = true;
}

}  // namespace Ruvek
