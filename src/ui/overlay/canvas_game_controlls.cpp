/*
 * Lays the touch controls over the level and flashes a counter when a bone or bulb is collected.
 * Waking clones the phone layout and builds both fades, which onCollect later dereferences, so
 * waking has to come before the first collect event. The listener lives only between enabling and
 * disabling.
 */
#include "ui/overlay/canvas_game_controlls.h"

#include "core/checkpoints/collectible.h"
#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "hero/input/player_input.h"

namespace Ruvek {
namespace {

constexpr float kFadeSeconds = 1;

// Sets the text, for example "3/10", then starts the fade forwards. Direction has to be set again
// for each find, because the last fade ended with it false.
void ShowCount(engine::TextBox& label, int held, int total, TinyTween& fade) {
    label.text = fmt::format("{}/{}", held, total);
    fade.direction = true;
    fade.Play();
}

}  // namespace

RUVEK_REGISTER(CanvasGameControlls);

void CanvasGameControlls::Describe(engine::Type<CanvasGameControlls>& type) {
    type.Field("container", &CanvasGameControlls::container)
        .Field("phonePrefab", &CanvasGameControlls::phonePrefab)
        .Field("tabletPrefab", &CanvasGameControlls::tabletPrefab)
        .Field("pauseButton", &CanvasGameControlls::pauseButton)
        .Field("boneGroup", &CanvasGameControlls::boneGroup)
        .Field("boneCountLabel", &CanvasGameControlls::boneCountLabel)
        .Field("bulbGroup", &CanvasGameControlls::bulbGroup)
        .Field("bulbCountLabel", &CanvasGameControlls::bulbCountLabel)
        .Operation("Init", &CanvasGameControlls::Init)
        .Operation("CreatePhoneUI", &CanvasGameControlls::CreatePhoneUI)
        .Operation("CreateTabletUI", &CanvasGameControlls::CreateTabletUI);
}

void CanvasGameControlls::OnWake() {
    CreatePhoneUI();
    MakeFade(boneTween, boneGroup);
    MakeFade(bulbTween, bulbGroup);
}

void CanvasGameControlls::CreateControls(const engine::Ref<engine::Node>& layout) {
    engine::Node& holder = container->GetNode();
    const auto controls =
        engine::Clone(layout, {.parent = holder, .position = holder.Position(), .rotation = holder.Rotation()});
    // The clone takes the holder's position and rotation, but its scale and corner offsets are
    // reset here, so values saved in the prefab do not shift or resize it.
    controls->SetLocalScale(engine::Vec3(1));
    engine::AnchoredRect::Of(*controls).SetCornerOffsets({}, {});
}

void CanvasGameControlls::MakeFade(std::optional<TinyTween>& tween, const engine::Ref<engine::FadeGroup>& group) {
    tween.emplace(*this, kFadeSeconds);
    tween->target = this;
    // The group is captured by value because the callback outlives this call and its reference
    // parameter.
    tween->OnUpdate = [group](TinyTween& fade) { group->alpha = engine::Clamp01(fade.normalizedProgress()); };
    tween->OnComplete = [](TinyTween& fade) {
        // The first completion finds direction true, flips it and plays again; the second finds it
        // false and stops. One find thus gives a run of a second each way and no endless loop.
        if (std::exchange(fade.direction, false)) fade.Play();
    };
    // Until the first find the tween rests and the group stays invisible.
    tween->Stop();
    group->alpha = 0;
}

void CanvasGameControlls::OnEnable() {
    Collectible::OnCollect->Listen(this, &CanvasGameControlls::onCollect);
}

void CanvasGameControlls::OnDisable() {
    Collectible::OnCollect->Forget(this);
}

void CanvasGameControlls::OnLateFrame() {
    // Polled late in each frame, so the button follows the input state without an event.
    pauseButton->GetNode().SetActive(!PlayerInput::focusable());
}

void CanvasGameControlls::onCollect(const engine::Ref<Collectible>& collectible) {
    if (!collectible) return;
    const LevelAsset& level = *SceneManager::loadedScene()->Level();
    // The kind of asset picks the counter. Anything that is neither bulb nor bone shows none.
    if (collectible->CollectibleAsset().As<BulbAsset>()) {
        ShowCount(*bulbCountLabel, SaveManager::GetBulbsInLevel(level), level.bulbs.Count(), *bulbTween);
    } else if (collectible->CollectibleAsset().As<BoneAsset>()) {
        ShowCount(*boneCountLabel, SaveManager::GetBonesInLevel(level), level.bones.Count(), *boneTween);
    }
}

}  // namespace Ruvek
