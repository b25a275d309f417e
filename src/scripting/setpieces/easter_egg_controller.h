#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Ruvek {

class Cutscene;
class MovingObject;
class RVKCharacterController;

/// Stands, in a scene, for the bridge to a companion watch.
class NWatchSync : public engine::Component {
public:
    static void Describe(engine::Type<NWatchSync>&) {}
};

/// A world's Easter egg, which can be found only around Easter. A cutscene holds the game while it is shown.
class EasterEggController : public engine::Component {
public:
    enum class EasterEggState { NONE, SHOW_EGG, PLAY_ANIMATION };

    static void Describe(engine::Type<EasterEggController>& type);

    /// The egg is found.
    void ShowEggButton();
    /// The egg is opened, which earns its achievement.
    void ShowEasterEgg();
    void CloseEasterEgg();
    /// Takes a picture without the buttons in it.
    void ClickShare();
    void DeactivateAnimation() { target->SetActive(false); }
    void ShowButtons(bool show);
    void EnableButtons(bool enable);

    // For the watch.
    void HandleChangedConnectivityStatus(bool isConnected);
    void HandleReceivedMessage(const std::string& text);
    /// How warm the dog is, from 1 far away to 6 at the egg.
    int displayValue() const { return _displayValue; }
    void SetDisplayValue(int value);

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<NWatchSync> nwatchSync;
    /// What comes out of the egg.
    engine::Ref<engine::Node> target;
    engine::Ref<MovingObject> eggButton;
    engine::Ref<engine::Node> nextButton;
    engine::Ref<engine::Node> shareButton;
    engine::Ref<engine::Animator> nextButtonAnimator;
    engine::Ref<engine::Animator> shareButtonAnimator;
    engine::Ref<Cutscene> cutscene;
    /// Where the egg is found; enabled around Easter only.
    engine::Ref<engine::Collider> collider;
    EasterEggState state = EasterEggState::NONE;
    /// The dog, found on first need.
    engine::Ref<RVKCharacterController> characterController;
    /// Real seconds between two readings of the dog's distance.
    float updateInterval = 1;
    float lastTimeUpdated = 0;

    std::string message = "Waiting for Animation";
    bool connected = false;

    int _minimumDisplayValue = 1;
    int _maximumDisplayValue = 6;
    int _displayValue = 0;
    /// The warmth is at its highest.
    bool discovered = false;
    /// Where the warmth is at its lowest.
    float maxDistance = 50;
    /// 0 for the next button, 1 for the share button.
    int selectedButton = kNextButton;

private:
    static constexpr int kNextButton = 0;
    static constexpr int kShareButton = 1;

    void ReadButtons();
    void UpdateWarmth();
    engine::Routine Capture();
};

}  // namespace Ruvek
