/*
 * Turns the state of the devices into named actions. A table is built from the "InputActions"
 * resource, with the player's stored choices laid over the defaults, and `Refresh` then works out
 * a value and a button for both sides of each action. `Axis` and `Button` only read those results,
 * so they are as fresh as the last `Refresh`. `BeginFrame` has to come before a frame's first
 * `Refresh`, as it clears the presses and releases that later refreshes add up.
 */
#include "engine/input/actions.h"

#include <cstdint>
#include <cstring>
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
    // Kept as loaded, for `RestoreDefaults` to copy back over `controls`.
    List<Control> defaults;
    List<Control> controls;
};

struct Action {
    Side& operator[](ActionSide side) { return sides[static_cast<int>(side)]; }

    std::string name;
    float deadZone = 0;
    std::array<Side, 2> sides;
};

/// What a frame asks of one side of an action.
struct Reading {
    float value = 0;
    ButtonState button;
};
using Readings = std::array<Reading, 2>;

/// The first characters and the length, which tell the names apart before they are compared whole.
std::uint64_t KeyOf(std::string_view name) {
    std::uint64_t key = 0;
    std::memcpy(&key, name.data(), std::min(name.size(), sizeof key));
    // Two names of twelve letters that differ only in the tenth get the same key, so `IndexOf`
    // still compares the whole name.
    return key ^ (std::uint64_t{name.size()} << 56);
}

/// The player's own choice, one control to a line, unless it cannot be read.
std::optional<List<Control>> Remembered(const std::string& key) {
    if (!Preferences::Has(key)) return std::nullopt;
    List<Control> controls;
    std::istringstream lines(Preferences::GetString(key, "?"));
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Control> control = Control::Parse(line);
        if (!control) {
            Log::Warning("Ignoring the stored controls \"{}\"", key);
            // One bad line discards the whole list, and `MakeSide` falls back to the defaults
            // instead of a part of the choice.
            return std::nullopt;
        }
        controls.push_back(*control);
    }
    return controls;
}

Side MakeSide(const ActionBinding& binding, ActionSide side) {
    const List<Control>& defaults = binding.controls[static_cast<int>(side)];
    // For an action "Jump" the positive side is stored under "controls Jump +"; a name changed in
    // the content therefore no longer finds the stored choice.
    const std::string key = fmt::format("controls {} {}", binding.name, side == ActionSide::Positive ? '+' : '-');
    return {key, defaults, Remembered(key).value_or(defaults)};
}

/// Counts on across applications, so that a `Named` from an earlier one looks its name up again.
std::uint32_t tablesMade = 0;

struct Table {
    Table() {
        const Ref<ActionSet> set = Resources::Load<ActionSet>("InputActions");
        // Without the resource the table stays empty, and asking for a name throws in `IndexOf`.
        if (!set) return;
        for (const ActionBinding& binding : set->actions) {
            actions.push_back({binding.name,
                               binding.deadZone,
                               {MakeSide(binding, ActionSide::Positive), MakeSide(binding, ActionSide::Negative)}});
            nameKeys.push_back(KeyOf(binding.name));
        }
        // `readings`, `nameKeys` and `actions` share one index and are not resized after this,
        // which keeps the references that `Button` hands out valid while the table lives.
        readings.resize(actions.size());
    }

    const std::uint32_t stamp = ++tablesMade;
    std::vector<Action> actions;
    // By the index in `actions`. Game code asks for actions by name in every frame: these keep that to a few lines
    // of memory instead of one for each action passed on the way.
    std::vector<std::uint64_t> nameKeys;
    std::vector<Readings> readings;
};

Static<Table> table;

std::size_t IndexOf(std::string_view name) {
    const std::uint64_t key = KeyOf(name);
    for (std::size_t i = 0; i < table->nameKeys.size(); ++i) {
        if (table->nameKeys[i] == key && table->actions[i].name == name) return i;
    }
    throw std::out_of_range(fmt::format("there is no action \"{}\"", name));
}

Action& Find(std::string_view name) {
    return table->actions[IndexOf(name)];
}

Reading& ReadingOf(std::string_view name, ActionSide side) {
    return table->readings[IndexOf(name)][static_cast<int>(side)];
}

template <class Visit>
void ForEachSide(Visit visit) {
    for (std::size_t i = 0; i < table->actions.size(); ++i) {
        Action& action = table->actions[i];
        for (int side = 0; side < 2; ++side) visit(action, action.sides[side], table->readings[i][side]);
    }
}

}  // namespace

float Axis(std::string_view action) {
    const Readings& found = table->readings[IndexOf(action)];
    // Both sides pushed fully cancel out to 0; 0.75 against 0.25 gives 0.5.
    return found[0].value - found[1].value;
}

const ButtonState& Button(std::string_view action, ActionSide side) {
    return ReadingOf(action, side).button;
}

void Named::Rename(std::string newName) {
    name = std::move(newName);
    // Stamps start at 1, so 0 makes the next read look up the new name.
    loading = 0;
}

float Named::Axis() {
    const Readings& found = table->readings[Index()];
    return found[0].value - found[1].value;
}

const ButtonState& Named::Button(ActionSide side) {
    return table->readings[Index()][static_cast<int>(side)].button;
}

std::uint32_t Named::Index() {
    if (loading != table->stamp) {
        index = static_cast<std::uint32_t>(IndexOf(name));
        loading = table->stamp;
    }
    return index;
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
    // The text has to be made before the list is moved away below.
    for (const Control& control : controls) lines += control.ToString() + '\n';
    rebound.controls = std::move(controls);
    Preferences::SetString(rebound.preferenceKey, lines);
    Preferences::Flush();
    // Takes up the new controls at once, instead of at the next change of a device.
    Refresh();
}

void RestoreDefaults() {
    ForEachSide([](const Action&, Side& side, Reading&) {
        side.controls = side.defaults;
        Preferences::Delete(side.preferenceKey);
    });
    Preferences::Flush();
    Refresh();
}

void BeginFrame() {
    for (Readings& readings : table->readings) {
        for (Reading& reading : readings) reading.button.BeginFrame();
    }
}

void Refresh() {
    ForEachSide([](const Action& action, const Side& side, Reading& reading) {
        float push = 0;
        for (const Control& control : side.controls) push = std::max(push, Input::Value(control));
        // With a dead zone of 0.2 a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The button below
        // goes by the raw push, so the dead zone does not shift its thresholds.
        reading.value = InverseLerp(action.deadZone, 1, push);
        // A push of 0.45 keeps a held button down but does not press one that is up.
        reading.button.Set(push > (reading.button.held ? kReleaseBelow : kPressAbove));
    });
}

}  // namespace engine::Actions
