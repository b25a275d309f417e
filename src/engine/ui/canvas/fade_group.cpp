/*
 * Makes the group's settings available to content; the fading itself happens in `Tint`, which
 * painting multiplies in.
 */
#include "engine/ui/canvas/fade_group.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(FadeGroup);

void FadeGroup::Describe(Type<FadeGroup>& type) {
    type.Field("alpha", &FadeGroup::alpha)
        .Field("interactable", &FadeGroup::interactable)
        .Field("blocksPointers", &FadeGroup::blocksPointers);
}

}  // namespace engine
