#include "engine/input/actions.h"

#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/input/action_set.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"

namespace engine::Actions {
namespace {

// The gap keeps a stick that trembles at the threshold from pressing over and over.
constexpr float kPressAbove = 0.5f;
constexpr float kReleaseBelow = 0.4f;

struct Side {
    std::string preferenceKey;
    List<Control> defaults;
    List<Control> controls;
    float value = 0;
    ButtonState button;
};

struct Action {
    Side& operator[](ActionSide side) { return sides[static_cast<int>(side)]; }

    std::string name;
    float deadZone = 0;
    std::array<Side, 2> sides;
};

/// The player's own choice, one control to a line, unless it cannot be read.
std::optional<List<Control>> Remembered(const std::string& key) {
    if (!Preferences::Has(key)) return std::nullopt;
    List<Control> controls;
    std::istringstream lines(Preferences::GetString(key, "?"));
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Control> control = Control::Parse(line);
        if (!control) {
            Log::Warning("Ignoring the stored controls \"{}\"", key);
            return std::nullopt;
        }
        controls.push_back(*control);
    }
    return controls;
}

Side MakeSide(const ActionBinding& binding, ActionSide side) {
    const List<Control>& defaults = binding.controls[static_cast<int>(side)];
    const std::string key = fmt::format("controls {} {}", binding.name, side == ActionSide::Positive ? '+' : '-');
    return {key, defaults, Remembered(key).value_or(defaults)};
}

struct Table {
    Table() {
        const Ref<ActionSet> set = Resources::Load<ActionSet>("InputActions");
        if (!set) return;
        for (const ActionBinding& binding : set->actions) {
            actions.push_back({binding.name,
                               binding.deadZone,
                               {MakeSide(binding, ActionSide::Positive), MakeSide(binding, ActionSide::Negative)}});
        }
    }

    std::vector<Action> actions;
};

Static<Table> table;

Action& Find(std::string_view name) {
    const auto found = std::ranges::find(table->actions, name, &Action::name);
    if (found == table->actions.end()) throw std::out_of_range(fmt::format("there is no action \"{}\"", name));
    return *found;
}

template <class Visit>
void ForEachSide(Visit visit) {
    for (Action& action : table->actions) {
        for (Side& side : action.sides) visit(action, side);
    }
}

}  // namespace

float Axis(std::string_view action) {
    Action& found = Find(action);
    return found[ActionSide::Positive].value - found[ActionSide::Negative].value;
}

const ButtonState& Button(std::string_view action, ActionSide side) {
    return Find(action)[side].button;
}

List<std::string> Names() {
    List<std::string> names;
    for (const Action& action : table->actions) names.push_back(action.name);
    return names;
}

const List<Control>& Controls(std::string_view action, ActionSide side) {
    return Find(action)[side].controls;
}

void Rebind(std::string_view action, ActionSide side, List<Control> controls) {
    Side& rebound = Find(action)[side];
    std::string lines;
    for (const Control& control : controls) lines += control.ToString() + '\n';
    rebound.controls = std::move(controls);
    Preferences::SetString(rebound.preferenceKey, lines);
    Preferences::Flush();
    Refresh();
}

void RestoreDefaults() {
    ForEachSide([](const Action&, Side& side) {
        side.controls = side.defaults;
        Preferences::Delete(side.preferenceKey);
    });
    Preferences::Flush();
    Refresh();
}

void BeginFrame() {
    ForEachSide([](const Action&, Side& side) { side.button.BeginFrame(); });
}

void Refresh() {
    ForEachSide([](const Action& action, Side& side) {
        float push = 0;
        for (const Control& control : side.controls) push = std::max(push, Input::Value(control));
        side.value = InverseLerp(action.deadZone, 1, push);
        side.button.Set(push > (side.button.held ? kReleaseBelow : kPressAbove));
    });
}

}  // namespace engine::Actions
