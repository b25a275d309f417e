#pragma once

#include <set>
#include <string>

#include "engine/base/object.h"
#include "engine/content/data.h"

namespace engine {

/// Loads content without running it, to find its faults before a player does.
namespace ContentCheck {

/// Loads every scene, template and asset and calls `CheckContent` on all that they hold. Each fault is a logged
/// error. Returns the names of the types that the content uses.
std::set<std::string> Run();

/// For the loaders: `object` was described at `where`.
void Note(Object& object, const Data& where);

}  // namespace ContentCheck
}  // namespace engine
