/*
 * Registers a component that has neither fields nor operations.
 */
#include "ui/buttons/menu_starter.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(MenuStarter);

}  // namespace Ruvek
