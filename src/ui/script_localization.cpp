/*
 * Hands each term to the engine's translations and ignores the two right-to-left arguments.
 */
#include "ui/script_localization.h"

#include "engine/ui/localisation/translations.h"

namespace Ruvek {

std::string ScriptLocalization::Get(std::string_view Term, bool /*FixForRTL*/, int /*maxLineLengthForRTL*/) {
    return engine::Translations::Translate(Term);
}

}  // namespace Ruvek
