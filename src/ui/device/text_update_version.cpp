/*
 * Writes a fixed version string into its text box whenever the component is enabled, replacing
 * whatever the box held before.
 */
#include "ui/device/text_update_version.h"

#include "engine/content/type.h"
#include "engine/ui/text/text_box.h"

namespace Ruvek {

RUVEK_REGISTER(TextUpdateVersion);

void TextUpdateVersion::Describe(engine::Type<TextUpdateVersion>& type) {
    type.Field("text", &TextUpdateVersion::text);
}

void TextUpdateVersion::OnEnable() {
    text->text = "v 6.1   ";
}

}  // namespace Ruvek
