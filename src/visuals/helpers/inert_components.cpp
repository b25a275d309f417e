/*
 * Registers three components by name and describes the fields of the one that has them.
 */
#include "visuals/helpers/inert_components.h"

#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"
#include "engine/ui/visuals/texture_box.h"

namespace Ruvek {

RUVEK_REGISTER(SetChildrenLayer);
RUVEK_REGISTER(NewBehaviourScript);
RUVEK_REGISTER(MovieTexturePlayer);

void MovieTexturePlayer::Describe(engine::Type<MovieTexturePlayer>& type) {
    type.Field("rawImg", &MovieTexturePlayer::rawImg)
        .Field("audMovie", &MovieTexturePlayer::audMovie)
        .Field("onComplete", &MovieTexturePlayer::onComplete);
}

}  // namespace Ruvek
