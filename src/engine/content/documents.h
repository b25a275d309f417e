#pragma once

#include <memory>
#include <string_view>

#include "engine/content/data.h"

namespace engine {

/// Parsed content files, kept so that a template used a hundred times is parsed once. Safe on any thread.
namespace Documents {

/// Throws a `ContentError` when the file is missing or is not YAML.
std::shared_ptr<const Data> Get(std::string_view path);
/// Like `Files::Exists`, but quick for a file that was parsed.
bool Exists(std::string_view path);
/// Lets go of what was parsed; the next `Get` reads the file anew.
void Forget();

}  // namespace Documents
}  // namespace engine
