#include "ui/navigation/panel_sizer.h"

#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas/anchored_rect.h"

namespace Ruvek {

RUVEK_REGISTER(PanelSizer);

void PanelSizer::Describe(engine::Type<PanelSizer>& type) {
    type.Field("trans", &PanelSizer::trans).Field("count", &PanelSizer::count);
}

void PanelSizer::OnWake() {
    trans->SetExtraSize({count * engine::Window::Width(), trans->ExtraSize().y});
}

}  // namespace Ruvek
