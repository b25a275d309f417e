/*
 * Shows one page's icon with an optional crown, and reports a click with the page's index, so that
 * one handler can serve several buttons.
 */
#include "ui/menu/level_button.h"

#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/visuals/picture_box.h"

namespace Ruvek {

RUVEK_REGISTER(LevelButton);

void LevelButton::Describe(engine::Type<LevelButton>& type) {
    type.Field("levelImg", &LevelButton::levelImg)
        .Field("crownImg", &LevelButton::crownImg)
        .Field("button", &LevelButton::button)
        .Operation("Click", &LevelButton::Click);
}

void LevelButton::setAlpha(float alpha) {
    levelImg->color.a = alpha;
    // A hidden crown keeps its old alpha, so show it before setting the alpha.
    if (crownImg->IsEnabled()) crownImg->color.a = alpha;
}

void LevelButton::setCrown(bool shown) {
    crownImg->SetEnabled(shown);
}

}  // namespace Ruvek
