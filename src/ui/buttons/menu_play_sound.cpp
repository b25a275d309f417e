#include "ui/buttons/menu_play_sound.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sounds.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(MenuPlaySound);

void MenuPlaySound::Describe(engine::Type<MenuPlaySound>& type) {
    type.Field("clip", &MenuPlaySound::clip).Operation("Play", &MenuPlaySound::Play);
}

void MenuPlaySound::Play() {
    // The group already follows the slot's sound volume.
    engine::Sounds::PlayAt(clip, GetNode().Position2D(), "Interface");
}

}  // namespace Ruvek
