/*
 * Publishes a page's two pictures and its locked flag to the type description, and adds no
 * behaviour of its own.
 */
#include "scripting/hints/hint_item_control.h"

#include "engine/content/type.h"
#include "engine/ui/visuals/picture_box.h"

namespace Ruvek {

RUVEK_REGISTER(HintItemControl);

void HintItemControl::Describe(engine::Type<HintItemControl>& type) {
    type.Field("hint", &HintItemControl::hint)
        .Field("background", &HintItemControl::background)
        .Field("locked", &HintItemControl::locked);
}

}  // namespace Ruvek
