/*
 * Keeps a picture box in step with the current save slot by asking SaveManager in each frame, so a
 * change of slot needs no notification.
 */
#include "ui/buttons/menu_profile_button.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/visuals/picture_box.h"

namespace Ruvek {

RUVEK_REGISTER(MenuProfileButton);

void MenuProfileButton::Describe(engine::Type<MenuProfileButton>& type) {
    type.Field("profileIcons", &MenuProfileButton::profileIcons)
        .Field("profileIconRenderer", &MenuProfileButton::profileIconRenderer);
}

void MenuProfileButton::OnFrame() {
    const int slot = SaveManager::CurrentUser();
    // A slot without an icon in the list leaves the last picture standing.
    if (profileIcons.HasIndex(slot)) profileIconRenderer->picture = profileIcons[slot];
}

}  // namespace Ruvek
