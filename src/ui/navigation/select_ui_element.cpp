#include "ui/navigation/select_ui_element.h"

#include "core/utils/coroutiner.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/controls/focusable.h"
#include "engine/ui/events/event_router.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

engine::Routine SelectAtEndOfFrame(engine::Ref<engine::Focusable> control) {
    co_await engine::EndOfFrame();
    const auto switcher = CanvasSwitcher::existing();
    if (!switcher || !switcher->eventSystem || !control) co_return;
    if (control->IsLive()) switcher->eventSystem->firstSelected = control->GetNode();
    control->Select();
}

}  // namespace

RUVEK_REGISTER(SelectUIElement);

void SelectUIElement::Describe(engine::Type<SelectUIElement>& type) {
    type.Field("selectable", &SelectUIElement::selectable)
        .Field("selectOnEnabled", &SelectUIElement::selectOnEnabled)
        .Operation("Select", engine::Overload<>(&SelectUIElement::Select));
}

void SelectUIElement::Select(engine::Ref<engine::Focusable> control) {
    Coroutiner::Add(SelectAtEndOfFrame(control));
}

void SelectUIElement::Select() {
    engine::Log::Info("Select");
    Select(selectable);
}

void SelectUIElement::OnEnable() {
    if (selectOnEnabled) Select(selectable);
}

}  // namespace Ruvek
