/*
 * Steps a machine through legs 2 to 5, with m_LastConnectedLegId deciding which leg the next press
 * lowers. A press fires the leg's trigger and spends the button. The ready calls then name the leg
 * that may connect, a contact inside the window records it, and the finished calls close the
 * window. Leaving the place pauses the animator until the dog returns, except once leg 5 is
 * connected.
 */
#include "scripting/setpieces/mars/mars_tubes.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "scripting/triggers/collision_trigger.h"

namespace Ruvek {
namespace {

// The machine's parameters for legs 2 to 5.
constexpr std::string_view kLegTriggers[] = {"Leg_2_Trigger", "Leg_3_Trigger", "Leg_4_Trigger", "Leg_5_Trigger"};
// Same order as the triggers above, since both are indexed by leg minus 2. LegContact and
// onLeg5Contact set these flags, and nothing in this class clears them.
constexpr std::string_view kTubeSuccesses[] = {"Tube_2_Success", "Tube_3_Success", "Tube_4_Success", "Tube_5_Success"};

// Valid for legs 2 to 5 only: leg 2 reads entry 0 and leg 5 entry 3. Any other number would read
// outside the array.
std::string_view LegTrigger(int leg) {
    return kLegTriggers[leg - 2];
}

std::string_view TubeSuccess(int leg) {
    return kTubeSuccesses[leg - 2];
}

}  // namespace

RUVEK_REGISTER(MarsTubes);

void MarsTubes::Describe(engine::Type<MarsTubes>& type) {
    type.Field("m_Animator", &MarsTubes::m_Animator)
        .Field("m_LegConnector2Animator", &MarsTubes::m_LegConnector2Animator)
        .Field("m_LegConnector3Animator", &MarsTubes::m_LegConnector3Animator)
        .Field("m_LegConnector4Animator", &MarsTubes::m_LegConnector4Animator)
        .Field("m_LegConnector5Animator", &MarsTubes::m_LegConnector5Animator)
        .Field("m_ButtonObject", &MarsTubes::m_ButtonObject)
        .Field("m_PlayerPresenceTrigger", &MarsTubes::m_PlayerPresenceTrigger)
        .Field("m_LastConnectedLegId", &MarsTubes::m_LastConnectedLegId)
        .Field("m_CurrentLegContact", &MarsTubes::m_CurrentLegContact)
        .Field("m_ButtonDeactivated", &MarsTubes::m_ButtonDeactivated)
        .Field("m_Ready", &MarsTubes::m_Ready)
        .Field("onTubeMoveForwardStarted", &MarsTubes::onTubeMoveForwardStarted)
        .Field("onTubeMoveBackwardStarted", &MarsTubes::onTubeMoveBackwardStarted)
        .Field("onLegGoDownStarted", &MarsTubes::onLegGoDownStarted)
        .Field("onLegGoBackStarted", &MarsTubes::onLegGoBackStarted)
        .Field("onLegContact", &MarsTubes::onLegContact)
        .Field("onButtonPressed", &MarsTubes::onButtonPressed)
        .Operation("onTubeMoveForward", &MarsTubes::onTubeMoveForward)
        .Operation("onTubeMoveBackward", &MarsTubes::onTubeMoveBackward)
        .Operation("onLegGoDown", &MarsTubes::onLegGoDown)
        .Operation("onLegGoBack", &MarsTubes::onLegGoBack)
        .Operation("activateLeg", &MarsTubes::activateLeg)
        .Operation("activateButton", &MarsTubes::activateButton)
        .Operation("onLeg2ReadyForContact", &MarsTubes::onLeg2ReadyForContact)
        .Operation("onLeg3ReadyForContact", &MarsTubes::onLeg3ReadyForContact)
        .Operation("onLeg4ReadyForContact", &MarsTubes::onLeg4ReadyForContact)
        .Operation("onLeg5ReadyForContact", &MarsTubes::onLeg5ReadyForContact)
        .Operation("onLeg2Contact", &MarsTubes::onLeg2Contact)
        .Operation("onLeg3Contact", &MarsTubes::onLeg3Contact)
        .Operation("onLeg4Contact", &MarsTubes::onLeg4Contact)
        .Operation("onLeg5Contact", &MarsTubes::onLeg5Contact)
        .Operation("onLeg2AnimationFinished", &MarsTubes::onLeg2AnimationFinished)
        .Operation("onLeg3AnimationFinished", &MarsTubes::onLeg3AnimationFinished)
        .Operation("onLeg4AnimationFinished", &MarsTubes::onLeg4AnimationFinished)
        .Operation("onLeg5AnimationFinished", &MarsTubes::onLeg5AnimationFinished)
        .Operation("characterOnPlace", &MarsTubes::characterOnPlace)
        .Operation("characterOutOfPlace", &MarsTubes::characterOutOfPlace);
}

void MarsTubes::OnWake() {
    m_BaseLayerIndex = m_Animator->LayerIndex("Base Layer");
}

// Ignored while the button is spent or the dog is out of place. The leg is the one after the last
// connected, so 1 fires "Leg_2_Trigger". A miss leaves m_LastConnectedLegId as it was, and the
// next accepted press lowers the same leg again.
void MarsTubes::activateLeg() {
    if (m_ButtonDeactivated || !m_Ready) return;
    if (m_LastConnectedLegId >= 1 && m_LastConnectedLegId <= 4) {
        m_Animator->Fire(LegTrigger(m_LastConnectedLegId + 1));
        m_ButtonDeactivated = true;
        onButtonPressed();
        m_ButtonObject->SetActive(true);
    } else {
        // Reached with leg 5 connected: the press is still reported, but no leg moves and the
        // button is not spent.
        onButtonPressed();
        m_ButtonObject->SetActive(false);
    }
}

void MarsTubes::activateButton() {
    m_ButtonDeactivated = false;
    m_ButtonObject->SetActive(false);
}

// Both conditions are needed: the ready call must have named this leg, and the base layer must be
// in a state tagged "check" at the moment of contact.
bool MarsTubes::InWindow(int leg) {
    return m_CurrentLegContact == leg && m_Animator->CurrentState(m_BaseLayerIndex).tag == "check";
}

void MarsTubes::LegContact(int leg) {
    if (!InWindow(leg)) return;
    m_Animator->SetFlag(TubeSuccess(leg), true);
    // Recorded before the button is freed and the event raised, so a press made from a handler
    // already goes on to the next leg.
    m_LastConnectedLegId = leg;
    activateButton();
    Connector(leg)->Fire("activate");
    onLegContact();
}

// Unlike the other legs, the last one does not free the button. It switches off the presence
// trigger and sets the speed to 1, so the machine plays on wherever the dog goes.
void MarsTubes::onLeg5Contact() {
    if (!InWindow(5)) return;
    m_Animator->SetFlag(TubeSuccess(5), true);
    m_LastConnectedLegId = 5;
    m_PlayerPresenceTrigger->SetEnabled(false);
    m_Animator->speed = 1;
    Connector(5)->Fire("activate");
    onLegContact();
}

// Runs after a hit and a miss alike. Taking the trigger back keeps an unused one from lowering the
// leg again, and 0 matches no leg, so later contacts are ignored.
void MarsTubes::LegFinished(int leg) {
    m_Animator->Unfire(LegTrigger(leg));
    m_CurrentLegContact = 0;
}

engine::Ref<engine::Animator> MarsTubes::Connector(int leg) const {
    switch (leg) {
        case 2: return m_LegConnector2Animator;
        case 3: return m_LegConnector3Animator;
        case 4: return m_LegConnector4Animator;
        // Stands for leg 5, but any other number would land here too.
        default: return m_LegConnector5Animator;
    }
}

void MarsTubes::characterOnPlace() {
    m_Ready = true;
    m_Animator->speed = 1;
    m_Animator->SetFlag("Ready", true);
}

void MarsTubes::characterOutOfPlace() {
    m_Ready = false;
    // Speed 0 freezes the animator in mid-move, and characterOnPlace sets it going again.
    if (m_LastConnectedLegId <= 4) m_Animator->speed = 0;
    m_Animator->SetFlag("Ready", false);
}

}  // namespace Ruvek
