#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"

namespace engine {
class AnchoredRect;
class FadeGroup;
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

class Collectible;

/// What lies over a running level: the touch controls, the pause button, and the counters that show for a moment when
/// a bone or bulb is found.
class CanvasGameControlls : public engine::Component {
public:
    static void Describe(engine::Type<CanvasGameControlls>& type);

    void Init() { CreatePhoneUI(); }
    void CreatePhoneUI() { CreateControls(phonePrefab); }
    void CreateTabletUI() { CreateControls(tabletPrefab); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    engine::Ref<engine::AnchoredRect> container;
    engine::Ref<engine::Node> phonePrefab;
    engine::Ref<engine::Node> tabletPrefab;
    engine::Ref<engine::PushButton> pauseButton;
    engine::Ref<engine::FadeGroup> boneGroup;
    engine::Ref<engine::TextBox> boneCountLabel;
    engine::Ref<engine::FadeGroup> bulbGroup;
    engine::Ref<engine::TextBox> bulbCountLabel;

private:
    void CreateControls(const engine::Ref<engine::Node>& layout);
    void MakeFade(std::optional<TinyTween>& tween, const engine::Ref<engine::FadeGroup>& group);
    void onCollect(const engine::Ref<Collectible>& collectible);

    std::optional<TinyTween> boneTween;
    std::optional<TinyTween> bulbTween;
};

}  // namespace Ruvek
