/*
 * Draws a component's text through the immediate Gui, then puts the previous tint back so that
 * whatever is drawn next keeps its own colour.
 */
#include "engine/render/screen_text.h"

#include "engine/content/type.h"
#include "engine/render/gui.h"

namespace engine {

RUVEK_REGISTER(ScreenText);

void ScreenText::Describe(Type<ScreenText>& type) {
    type.Field("text", &ScreenText::text).Field("color", &ScreenText::color).Field("position", &ScreenText::position);
}

void ScreenText::OnGui() {
    const Color kept = Gui::Tint();
    Gui::SetTint(color);
    Gui::Label({position.x, position.y}, text);
    Gui::SetTint(kept);
}

}  // namespace engine
