#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Ruvek {

class Cutscene;
class MovingObject;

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
    int displayValue() const { return warmth; }
    void SetDisplayValue(int value) { warmth = std::clamp(value, minimumDisplayValue, maximumDisplayValue); }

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
    /// Real seconds between two readings of the dog's distance.
    float updateInterval = 1;
    float maxDistance = 50;

    std::string message = "Waiting for Animation";
    bool connected = false;
    bool discovered = false;

private:
    enum class Button { Next, Share };

    static constexpr int minimumDisplayValue = 1;
    static constexpr int maximumDisplayValue = 6;

    void ReadButtons();
    void UpdateWarmth();
    engine::Routine Capture();

    Button selectedButton = Button::Next;
    float lastTimeUpdated = 0;
    int warmth = 0;
};

}  // namespace Ruvek
