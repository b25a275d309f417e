/*
 * Reads action bindings from content data, turning the text of each control into a `Control` and
 * refusing what it cannot use by throwing a `ContentError`.
 */
#include "engine/input/action_set.h"

#include "engine/content/reader.h"
#include "engine/content/type.h"

namespace engine {
namespace {

List<Control> ReadControls(const Data* list) {
    List<Control> controls;
    // A side left out of the data has no controls, so a plain button can give only "positive".
    if (!list) return controls;
    for (const Data& entry : list->AsList()) {
        const std::optional<Control> control = Control::Parse(entry.AsText());
        if (!control) throw ContentError(entry, fmt::format("there is no control \"{}\"", entry.AsText()));
        controls.push_back(*control);
    }
    return controls;
}

}  // namespace

void ActionBinding::Read(const Data& data, Reader& reader) {
    data.AllowOnly({"name", "positive", "negative", "deadZone"});
    name = data.Require("name").AsText();
    controls = {ReadControls(data.Find("positive")), ReadControls(data.Find("negative"))};
    reader.ReadIfThere(data, "deadZone", deadZone);
    // `Actions::Refresh` stretches the span from the dead zone to 1, which would be empty at 1.
    if (deadZone < 0 || deadZone >= 1) throw ContentError(data, "a dead zone must be from 0 to below 1");
}

RUVEK_REGISTER(ActionSet);

void ActionSet::Describe(Type<ActionSet>& type) {
    type.Field("actions", &ActionSet::actions);
}

}  // namespace engine
