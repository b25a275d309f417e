/*
 * Edits the controls bound to one side of an action and shows them on two buttons, one for keys
 * and one for the pad. The row keeps no list of its own: it reads the bindings from
 * `engine::Actions`, changes a copy and hands that back through `Rebind`. Binding and unbinding
 * don't redraw the buttons; `ShowControls` does that.
 */
#include "ui/settings/remapping/remap_row.h"

#include <algorithm>
#include <array>

#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "ui/script_localization.h"

namespace Ruvek {
namespace {

namespace Actions = engine::Actions;
using engine::Control;

// `control` has to equal the result of `Control::ToString()` to the letter.
struct Caption {
    std::string_view control;
    std::string_view text;
    /// A direction, after `text`; the fonts have no arrows.
    std::string_view term = {};
};

// These are localization terms, looked up whenever a caption is built, so the directions come out
// in the current language.
constexpr std::string_view kLeft = "UI/CONTROLS/LEFT", kRight = "UI/CONTROLS/RIGHT", kUp = "UI/CONTROLS/UP",
                           kDown = "UI/CONTROLS/DOWN";

// What is printed on the device, where that differs from the control's name.
constexpr auto kCaptions = std::to_array<Caption>({
    {"key Left", "", kLeft},
    {"key Right", "", kRight},
    {"key Up", "", kUp},
    {"key Down", "", kDown},
    {"pad a", "A"},
    {"pad b", "B"},
    {"pad x", "X"},
    {"pad y", "Y"},
    {"pad dpleft", "", kLeft},
    {"pad dpright", "", kRight},
    {"pad dpup", "", kUp},
    {"pad dpdown", "", kDown},
    {"pad -leftx", "LS ", kLeft},
    {"pad +leftx", "LS ", kRight},
    {"pad -lefty", "LS ", kUp},
    {"pad +lefty", "LS ", kDown},
    {"pad -rightx", "RS ", kLeft},
    {"pad +rightx", "RS ", kRight},
    {"pad -righty", "RS ", kUp},
    {"pad +righty", "RS ", kDown},
    {"pad leftstick", "LS"},
    {"pad rightstick", "RS"},
    {"pad leftshoulder", "LB"},
    {"pad rightshoulder", "RB"},
    {"pad +lefttrigger", "LT"},
    {"pad +righttrigger", "RT"},
});

std::string CaptionOf(Control control) {
    const std::string name = control.ToString();
    const auto known = std::ranges::find(kCaptions, name, &Caption::control);
    // Drops the device word: "key Space" becomes "Space". For a name without a space, `find` gives
    // `npos`, and adding 1 wraps to 0, so the whole name is kept.
    if (known == kCaptions.end()) return name.substr(name.find(' ') + 1);
    // "pad a" gives "A", while "pad -leftx" gives "LS " followed by the translated word for left.
    return std::string(known->text) + (known->term.empty() ? "" : ScriptLocalization::Get(known->term));
}

// Lists the controls of one device in their bound order, such as "A  /  LB", or a dash if there
// are none.
std::string Captions(const engine::List<Control>& controls, bool onPad) {
    std::string text;
    for (const Control control : controls) {
        if (control.IsOnPad() == onPad) text += (text.empty() ? "" : "  /  ") + CaptionOf(control);
    }
    return text.empty() ? "–" : text;
}

}  // namespace

RUVEK_REGISTER(RemapRow);

void RemapRow::Describe(engine::Type<RemapRow>& type) {
    type.Field("action", &RemapRow::action)
        .Field("side", &RemapRow::side)
        .Field("clashesWith", &RemapRow::clashesWith)
        .Field("label", &RemapRow::label)
        .Field("keyButton", &RemapRow::keyButton)
        .Field("padButton", &RemapRow::padButton);
}

void RemapRow::Bind(Control control) {
    engine::List<Control> controls = Actions::Controls(action, side);
    // A new control replaces all those of its own device and leaves the other device alone.
    // Binding key Q to a list of key A, key Left and pad a leaves pad a and key Q.
    std::erase_if(controls, [&](Control old) { return old.IsOnPad() == control.IsOnPad(); });
    controls.push_back(control);
    Actions::Rebind(action, side, controls);
}

void RemapRow::Unbind(Control control) {
    engine::List<Control> controls = Actions::Controls(action, side);
    // Rebinds only if the control was removed from the list.
    if (controls.Remove(control)) Actions::Rebind(action, side, controls);
}

bool RemapRow::Accepts(Control control) const {
    // An empty `clashesWith` accepts everything. Otherwise a control is refused while it is bound
    // to the positive side of that action, whichever side this row edits.
    return clashesWith.empty() || !Actions::Controls(clashesWith, engine::ActionSide::Positive).Contains(control);
}

void RemapRow::ShowControls() {
    const engine::List<Control>& controls = Actions::Controls(action, side);
    // Writes to a text box below each button, so both buttons must have one.
    keyButton->GetNode().FindBelow<engine::TextBox>()->text = Captions(controls, false);
    padButton->GetNode().FindBelow<engine::TextBox>()->text = Captions(controls, true);
}

}  // namespace Ruvek
