/*
 * Hands bark requests from a scene to whoever listens to two static events, with the target as
 * their only argument.
 */
#include "hero/camera/bark_trigger.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(BarkTrigger);

void BarkTrigger::Describe(engine::Type<BarkTrigger>& type) {
    // `Overload<>` picks the `Bark` without parameters, the one that chooses a target itself.
    type.Field("barkTarget", &BarkTrigger::barkTarget)
        .Operation("Bark", engine::Overload<>(&BarkTrigger::Bark))
        .Operation("BarkWithoutEffect", &BarkTrigger::BarkWithoutEffect);
}

void BarkTrigger::Bark(engine::Ref<engine::Node> target) {
    (*barkDelegate)(std::move(target));
}

void BarkTrigger::BarkWithoutEffect(engine::Ref<engine::Node> target) {
    (*barkWithoutEffectDelegate)(std::move(target));
}

void BarkTrigger::Bark() {
    // Passing a target selects the static overload, so this does not call itself.
    Bark(barkTarget ? *barkTarget : GetNode());
}

}  // namespace Ruvek
