/*
 * Eases a button's body towards a scale that depends on hover, press and usability, and plays its
 * sounds. `OnFrame` does the easing on each frame, so other methods need only change the state or
 * the scale.
 */
#include "ui/buttons/button_feel.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sounds.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/ui/controls/push_button.h"
#include "ui/buttons/menu_play_sound.h"

namespace Ruvek {
namespace {

constexpr float kPressedScale = 0.88f;
constexpr float kHoveredScale = 1.06f;
constexpr float kScalePerSecond = 1.5f;

}  // namespace

RUVEK_REGISTER(ButtonFeel);

void ButtonFeel::Describe(engine::Type<ButtonFeel>& type) {
    type.Field("body", &ButtonFeel::body).Field("moveSound", &ButtonFeel::moveSound);
}

void ButtonFeel::OnWake() {
    const auto sound = Get<MenuPlaySound>();
    // The click sound is optional, but with one present the node must also have a `PushButton`.
    if (sound) Get<engine::PushButton>()->onClick.Listen(sound.Get(), &MenuPlaySound::Play);
}

void ButtonFeel::OnFrame() {
    const float scale = body->LocalScale().x;
    // The step is limited by time: at 60 frames a second it is 0.025, so 1 reaches 1.06 in three
    // frames.
    const float next = engine::MoveToward(scale, WantedScale(), kScalePerSecond * engine::Clock::RealDelta());
    if (next != scale) body->SetLocalScale({next, next, 1});
}

float ButtonFeel::WantedScale() const {
    // Hover is tested first, so a pressed button that is not hovered goes back to 1.
    if (!hovered || !Get<engine::PushButton>()->IsUsable()) return 1;
    return pressed ? kPressedScale : kHoveredScale;
}

void ButtonFeel::OnDisable() {
    pressed = hovered = false;
}

void ButtonFeel::OnNavigate(engine::Heading /*heading*/) {
    // The button comes first on the node, so it has already passed the focus on.
    if (!Get<engine::PushButton>()->IsSelected()) engine::Sounds::PlayAt(moveSound, {}, "Interface");
}

void ButtonFeel::OnSubmit() {
    // The scale jumps to 0.88 at once; without hover, `OnFrame` brings it back to 1 in 0.08
    // seconds.
    if (Get<engine::PushButton>()->IsUsable()) body->SetLocalScale({kPressedScale, kPressedScale, 1});
}

}  // namespace Ruvek
