/*
 * Registers the GUID, which derived records take in through `Base<GUIDAsset>()`.
 */
#include "core/data/guid_asset.h"

#include "engine/content/type.h"

namespace Ruvek {

void GUIDAsset::Describe(engine::Type<GUIDAsset>& type) {
    type.Field("guid", &GUIDAsset::guid);
}

}  // namespace Ruvek
