/*
 * Registers six types and lists by name the fields and the one operation that they expose; nothing
 * here runs during play.
 */
#include "devtools/editor_data.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(DebugVertices);
RUVEK_REGISTER(CompilerDirectiveAsset);
RUVEK_REGISTER(EditInIsolation);
RUVEK_REGISTER(DebugPauseOnCall);
RUVEK_REGISTER(SVGDebugMesh);
RUVEK_REGISTER(CreateScreenshot);

void DebugVertices::Describe(engine::Type<DebugVertices>& type) {
    type.Field("option", &DebugVertices::option);
}

void CompilerDirectiveItem::Describe(engine::Type<CompilerDirectiveItem>& type) {
    // This record is not registered itself; it comes in as the element type of `directives`.
    type.Field("enabled", &CompilerDirectiveItem::enabled)
        .Field("directive", &CompilerDirectiveItem::directive)
        .Field("description", &CompilerDirectiveItem::description);
}

void CompilerDirectiveAsset::Describe(engine::Type<CompilerDirectiveAsset>& type) {
    type.Field("directives", &CompilerDirectiveAsset::directives);
}

void DebugPauseOnCall::Describe(engine::Type<DebugPauseOnCall>& type) {
    type.Operation("call", &DebugPauseOnCall::call);
}

// Being empty, it can be bound to an event without changing what happens.
void DebugPauseOnCall::call() {}

}  // namespace Ruvek
