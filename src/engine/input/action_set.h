#pragma once

#include <array>
#include <string>

#include "engine/content/asset.h"
#include "engine/input/control.h"

namespace engine {

struct Data;
class Reader;

/// The controls that an action has until the player chooses others.
struct ActionBinding {
    void Read(const Data& data, Reader& reader);

    std::string name;
    /// By `ActionSide`.
    std::array<List<Control>, 2> controls;
    /// A push below this is taken for a stick at rest.
    float deadZone = 0.2f;
};

/// The game's named actions; see docs/content/input.md.
class ActionSet : public Asset {
public:
    static void Describe(Type<ActionSet>& type);

    List<ActionBinding> actions;
};

}  // namespace engine
