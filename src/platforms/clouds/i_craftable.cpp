/*
 * Registers the craftable component and describes its kind and two events; the `crafting` link is
 * left out of the description.
 */
#include "platforms/clouds/i_craftable.h"

#include "engine/content/type.h"
#include "platforms/clouds/crafting_assets.h"

namespace Ruvek {

RUVEK_REGISTER(ICraftable);

void ICraftable::Describe(engine::Type<ICraftable>& type) {
    type.Field("craftingAsset", &ICraftable::craftingAsset)
        .Field("onMerge", &ICraftable::onMerge)
        .Field("onSplit", &ICraftable::onSplit);
}

}  // namespace Ruvek
