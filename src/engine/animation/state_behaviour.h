#pragma once

#include <cstdint>
#include <string_view>

#include "engine/content/asset.h"

namespace engine {

class Animator;

/// A number that stands for a state's name.
constexpr int HashStateName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// A state as one animator plays it. All empty when there is none.
struct StateInfo {
    int NameHash() const { return HashStateName(name); }

    std::string_view name;
    std::string_view tag;
    /// Seconds for one pass at the state's own speed.
    float length = 0;
    /// Passes played so far; it goes on past 1.
    float progress = 0;
};

/// Code on a state of a state machine. Each animator has its own copy. Subclasses describe and register themselves
/// like components.
class StateBehaviour : public Asset {
public:
    /// After the state before it was left, as the cross-fade begins.
    virtual void OnEntered(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// Not when the animator's node is deactivated or destroyed.
    virtual void OnLeft(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace engine
