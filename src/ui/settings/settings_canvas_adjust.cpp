/*
 * Sizes a pager's content to hold its pages in one row and places each page in it. It runs on
 * waking and again on each resize, since everything follows from the current page width.
 */
#include "ui/settings/settings_canvas_adjust.h"

#include "engine/content/type.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "engine/ui/controls/pager.h"

namespace Ruvek {

RUVEK_REGISTER(SettingsCanvasAdjust);

void SettingsCanvasAdjust::Describe(engine::Type<SettingsCanvasAdjust>& type) {
    type.Field("settingsScreenScroll", &SettingsCanvasAdjust::settingsScreenScroll)
        .Field("settingCanvasTransform", &SettingsCanvasAdjust::settingCanvasTransform)
        .Operation("UpdateCanvas", &SettingsCanvasAdjust::UpdateCanvas);
}

void SettingsCanvasAdjust::UpdateCanvas() {
    const float width = settingCanvasTransform->Width();
    const int count = settingsScreenScroll->PageCount();
    const float span = width * (count - 1);

    engine::AnchoredRect& content = *settingsScreenScroll->content;
    content.SetCornerOffsets({0, content.LowerOffset().y}, {span, content.UpperOffset().y});
    for (int i = 0; i < count; ++i) {
        engine::AnchoredRect& page = engine::AnchoredRect::Of(*settingsScreenScroll->Pages()[i]);
        page.GetNode().SetLocalScale(engine::Vec3(1));
        page.SetCornerOffsets({0, 0}, {width, 0});
        // Offsets count from the content's middle, and this must follow SetCornerOffsets, which
        // sets the width but also the place. With three pages of width 100, `span` is 200 and the
        // pages land at -100, 0 and 100.
        page.SetOffset({width * i - span / 2, 0});
    }
}

}  // namespace Ruvek
