#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/input/button_state.h"
#include "engine/input/control.h"

namespace engine {

/// The two ways an action can be pushed. A plain button has only the positive one.
enum class ActionSide { Positive, Negative };

/// What the player means, by name, whichever device says it. The resource "InputActions" binds controls to the names;
/// asking for a name that it lacks throws.
namespace Actions {

/// From -1 to 1; right and up are positive.
float Axis(std::string_view action);

/// A stick counts as a button once it is pushed half way.
const ButtonState& Button(std::string_view action, ActionSide side = ActionSide::Positive);

/// An action that code reads in every frame, by a name that it looks for once: after that it goes straight to the
/// readings, until it is renamed or the actions are loaded afresh.
class Named {
public:
    explicit Named(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void Rename(std::string newName);
    // These throw, as `Actions::Axis` and `Actions::Button` do, for a name that the actions lack.

    float Axis();
    const ButtonState& Button(ActionSide side = ActionSide::Positive);

private:
    std::uint32_t Index();

    std::string name;
    std::uint32_t index = 0;
    /// Which loading of the actions `index` belongs to; none is 0.
    std::uint32_t loading = 0;
};

List<std::string> Names();
const List<Control>& Controls(std::string_view action, ActionSide side);

/// Replaces the controls of one side, for this run and later ones.
void Rebind(std::string_view action, ActionSide side, List<Control> controls);
/// Forgets every `Rebind`.
void RestoreDefaults();

// For `Input`, which calls `Refresh` after each change of a control so that no tap is lost.
void BeginFrame();
void Refresh();

}  // namespace Actions
}  // namespace engine
