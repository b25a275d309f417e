#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;
struct OperationInfo;

/// Runs the routines and scheduled calls. Game code reaches it through `Component`.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine, std::string_view name = {});
    static bool IsRunning(RoutineHandle handle);
    static void Stop(RoutineHandle handle);
    /// Without a name, stops all of the owner's routines.
    static void StopOwnedBy(const Component& owner, std::string_view name = {});
    static void Suspend(std::coroutine_handle<> waiting, Wait wait);

    static void ResumeAfterPhysicsStep();
    static void ResumeInFrame();
    static void ResumeAtFrameEnd();

    static void Schedule(Component& owner, const OperationInfo& operation, float seconds, float repeatEvery);
    static bool IsScheduled(const Component& owner, std::string_view name);
    /// Without a name, cancels all of the owner's calls.
    static void Cancel(const Component& owner, std::string_view name);
    static void RunScheduledCalls();

private:
    static void Resume(std::uint32_t index);
    static void ResumeDue(std::vector<RoutineHandle>& queue);
};

}  // namespace engine
