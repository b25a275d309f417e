#pragma once

#include <deque>
#include <optional>

#include "engine/input/input.h"
#include "engine/ui/events/pointer.h"

namespace engine {

/// The event router's pointer half: keeps the records and works out who hears of each move, press and release.
class PointerTracker {
public:
    struct Cursor {
        Vec2 position;
        ButtonState click;
    };

    /// Replays what the devices did in this frame. `cursor` is empty while the game shows none.
    void Update(const std::optional<Cursor>& cursor, float newDragThreshold);

private:
    struct Track {
        explicit Track(int id) : pointer(id) {}

        Pointer pointer;
        bool onScreen = false;
        bool seenThisFrame = false;
    };

    Track& TrackOf(int id);
    void Replay(const PointerChange& change);
    void ReplayMouse(const PointerChange& change);
    void UpdateCursor(const std::optional<Cursor>& cursor);
    void TurnWheel(Vec2 notches);

    void MoveTo(Track& track, Vec2 position);
    void Leave(Track& track);
    void Drag(Pointer& pointer) const;

    std::deque<Track> tracks;
    float dragThreshold = 0;
};

}  // namespace engine
