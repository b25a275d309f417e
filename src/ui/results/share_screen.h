#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class PushButton;
}  // namespace engine

namespace Ruvek {

/// Shares the middle square of the screen, drawn without `buttons` and the optional `alsoHidden`. The buttons do not
/// work meanwhile.
engine::Routine ShareScreen(std::string text, engine::List<engine::Ref<engine::PushButton>> buttons,
                            engine::Ref<engine::Node> alsoHidden = {});

}  // namespace Ruvek
