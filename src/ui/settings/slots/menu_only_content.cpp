/*
 * Chooses between two nodes once, on waking; the node not chosen is left untouched, so it must
 * already be inactive.
 */
#include "ui/settings/slots/menu_only_content.h"

#include "core/flow/scene_manager.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(MenuOnlyContent);

void MenuOnlyContent::Describe(engine::Type<MenuOnlyContent>& type) {
    type.Field("inMenu", &MenuOnlyContent::inMenu).Field("inLevel", &MenuOnlyContent::inLevel);
}

void MenuOnlyContent::OnWake() {
    (SceneManager::loadedScene() ? inLevel : inMenu)->SetActive(true);
}

}  // namespace Ruvek
