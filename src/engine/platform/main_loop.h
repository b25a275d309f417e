#pragma once

#include <chrono>

namespace engine {

class Application;

/// Keeps frames to a rate by sleeping, which also holds where vertical sync is off or the display is faster.
class FramePacer {
public:
    static int TargetRate();
    /// Frames a second; 60 until it is set.
    static void SetTargetRate(int framesPerSecond);

    /// Sleeps until the next frame is due, and gives the seconds since the one before.
    float WaitForFrame();

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    TimePoint latest = std::chrono::steady_clock::now();
    TimePoint due = latest;
};

/// Runs frames in real time until the game quits, the window closes, or SIGINT or SIGTERM arrives.
/// The game stands still while it is minimised.
void RunMainLoop(Application& application);

}  // namespace engine
