#pragma once

#include "engine/base/function_ref.h"

// The game thread sleeps through part of every frame while the drawing module's own threads rasterise. Left to the
// scheduler, those threads also run on the game thread's core and flush what it had in cache, so each frame's
// simulation starts cold. Keeping them off that core leaves the game thread's data where it left it.
namespace engine::Cores {

/// Runs `start`, during which the calling thread may start the threads of libraries, such as the drawing device's or
/// the sound device's. Those threads, and the threads they start, stay off the core that the caller runs on now and
/// off that core's other hardware threads. The caller itself may run anywhere, before and after. With fewer than four
/// cores to use, it only runs `start`.
void StartHelpersElsewhere(FunctionRef<void()> start);

/// Moves the calling thread off the core set aside by the last `StartHelpersElsewhere`, if it set one aside. For a
/// worker that the game thread starts later.
void LeaveGameCore();

/// The core set aside for the game thread, or -1 if none is.
int GameCore();

}  // namespace engine::Cores
