/*
 * Writes a colour picked by index to the picture drawer that waking has fetched.
 */
#include "scripting/relays/color_states.h"

#include "engine/content/type.h"
#include "engine/render/vector/picture_drawer.h"

namespace Ruvek {

RUVEK_REGISTER(ColorStates);

void ColorStates::Describe(engine::Type<ColorStates>& type) {
    type.Field("colors", &ColorStates::colors)
        .Field("firstColorOnAwake", &ColorStates::firstColorOnAwake)
        .Field("svgRenderer", &ColorStates::svgRenderer)
        .Operation("SetColorState", &ColorStates::SetColorState);
}

void ColorStates::OnWake() {
    svgRenderer = Get<engine::PictureDrawer>();
    // Needs the drawer from the line above. With an empty list, index 0 is out of range and the
    // picture keeps its colour.
    if (firstColorOnAwake) SetColorState(0);
}

void ColorStates::SetColorState(int state) {
    if (colors.HasIndex(state)) svgRenderer->color = colors[state];
}

}  // namespace Ruvek
