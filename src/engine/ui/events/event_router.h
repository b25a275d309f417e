#pragma once

#include <optional>
#include <string>

#include "engine/input/actions.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace engine {

/// Turns the devices into the events of handlers.h and keeps the selection. Nothing is sent without a live router;
/// of several, the one enabled first does the work.
class EventRouter : public Component {
public:
    static void Describe(Type<EventRouter>& type);

    /// Empty when none is live.
    static Ref<EventRouter> Current();

    /// For the frame loop: sends this frame's events.
    static void RouteFrame();

    /// Lets a cursor that the game steers act as a pointer in the next frame, pressed by `cursorClickAction`.
    /// Call it every frame: a cursor that is not renewed lets go and leaves.
    static void PointCursorAt(Vec2 position);

    /// The node that gets the navigation events. It stays selected while inactive.
    const Ref<Node>& Selected() const { return selected; }
    /// Tells the old node and then the new one, unless they are the same. An empty `node` selects nothing.
    void Select(const Ref<Node>& node);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Selected at the start, and when the player navigates while nothing active is selected.
    Ref<Node> firstSelected;
    /// How many pixels a pressed pointer must move to start a drag.
    int dragThreshold = 5;
    /// Seconds until a held direction first repeats, and between its further repeats.
    float repeatDelay = 0.5f;
    float repeatInterval = 0.1f;

    Actions::Named horizontalAction{"Select Horizontal"};
    Actions::Named verticalAction{"Select Vertical"};
    Actions::Named submitAction{"Submit"};
    Actions::Named cancelAction{"Back"};
    Actions::Named cursorClickAction{"Cursor Click"};

private:
    template <Actions::Named EventRouter::*action>
    static void DescribeAction(Type<EventRouter>& type, std::string_view field);

    void RouteNavigation();
    /// The direction to step in, in the frames when a step is due.
    std::optional<Heading> NextStep();
    std::optional<Heading> FindHeading(bool ButtonState::*state);

    Ref<Node> selected;
    std::optional<Heading> heldHeading;
    float nextRepeat = 0;
};

}  // namespace engine
