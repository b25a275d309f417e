#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Ruvek {

class CollisionTrigger;

/// A tube machine that lowers its legs, one for each press of its button, while the dog stands in place. A leg
/// connects only if it touches its connector while the machine's state is tagged "check"; a miss leaves the button
/// spent until the scene calls `activateButton`.
class MarsTubes : public engine::Component {
public:
    using TubeEvent = engine::Event<>;

    static void Describe(engine::Type<MarsTubes>& type);

    void onTubeMoveForward() { onTubeMoveForwardStarted(); }
    void onTubeMoveBackward() { onTubeMoveBackwardStarted(); }
    void onLegGoDown() { onLegGoDownStarted(); }
    void onLegGoBack() { onLegGoBackStarted(); }
    void activateLeg();
    void activateButton();
    void onLeg2ReadyForContact() { m_CurrentLegContact = 2; }
    void onLeg3ReadyForContact() { m_CurrentLegContact = 3; }
    void onLeg4ReadyForContact() { m_CurrentLegContact = 4; }
    void onLeg5ReadyForContact() { m_CurrentLegContact = 5; }
    void onLeg2Contact() { LegContact(2); }
    void onLeg3Contact() { LegContact(3); }
    void onLeg4Contact() { LegContact(4); }
    void onLeg5Contact();
    void onLeg2AnimationFinished() { LegFinished(2); }
    void onLeg3AnimationFinished() { LegFinished(3); }
    void onLeg4AnimationFinished() { LegFinished(4); }
    void onLeg5AnimationFinished() { LegFinished(5); }
    void characterOnPlace();
    /// Before the last leg, the machine stands still until the dog is back.
    void characterOutOfPlace();

    void OnWake() override;

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Animator> m_LegConnector2Animator;
    engine::Ref<engine::Animator> m_LegConnector3Animator;
    engine::Ref<engine::Animator> m_LegConnector4Animator;
    engine::Ref<engine::Animator> m_LegConnector5Animator;
    /// Shown while the button is spent.
    engine::Ref<engine::Node> m_ButtonObject;
    engine::Ref<CollisionTrigger> m_PlayerPresenceTrigger;
    /// 1 before any; the legs are 2 to 5.
    int m_LastConnectedLegId = 1;
    int m_CurrentLegContact = 0;
    bool m_ButtonDeactivated = false;
    bool m_Ready = false;

    TubeEvent onTubeMoveForwardStarted;
    TubeEvent onTubeMoveBackwardStarted;
    TubeEvent onLegGoDownStarted;
    TubeEvent onLegGoBackStarted;
    TubeEvent onLegContact;
    TubeEvent onButtonPressed;

private:
    bool InWindow(int leg);
    void LegContact(int leg);
    void LegFinished(int leg);
    engine::Ref<engine::Animator> Connector(int leg) const;

    int m_BaseLayerIndex = 0;
};

}  // namespace Ruvek
