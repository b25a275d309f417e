#include "ui/menu/menu_bone_counter.h"

#include <fmt/core.h>

#include "engine/content/type.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"

namespace Ruvek {

RUVEK_REGISTER(MenuBoneCounter);

void MenuBoneCounter::Describe(engine::Type<MenuBoneCounter>& type) {
    type.Field("boneImages", &MenuBoneCounter::boneImages)
        .Field("boneBowl", &MenuBoneCounter::boneBowl)
        .Field("boneCountLabel", &MenuBoneCounter::boneCountLabel);
}

void MenuBoneCounter::setAmmounts(int current, int max) {
    boneCountLabel->text = fmt::format("{}/{}", current, max);
    const float share = static_cast<float>(current) / static_cast<float>(max);
    boneBowl->picture = boneImages[engine::RoundToInt(share * static_cast<float>(boneImages.Count() - 1))];
}

void MenuBoneCounter::SetShown(bool shown) {
    boneBowl->GetNode().SetActive(shown);
    boneCountLabel->GetNode().SetActive(shown);
}

}  // namespace Ruvek
