#pragma once

namespace engine {

/// The callbacks that the engine calls on many components in turn. The order of `Wake` also rules `OnEnable`.
enum class Hook { Wake, Start, PhysicsStep, Frame, LateFrame, Gui, Pause, Quit };
inline constexpr int kHookCount = 8;

/// The order of the engine's own components: bodies, pictures and animators are ready when game code (0) wakes.
inline constexpr int kEngineOrder = -1000;

}  // namespace engine
