#include "scripting/hints/hint.h"

#include "core/data/level_records.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(Hint);

void Hint::Describe(engine::Type<Hint>& type) {
    type.Field("hintAsset", &Hint::hintAsset)
        .Field("onTriggerEnter", &Hint::onTriggerEnter)
        .Field("onTriggerExit", &Hint::onTriggerExit)
        .Field("onUnlock", &Hint::onUnlock);
}

void Hint::OnOverlapBegin(engine::Collider& other) {
    if (!other.GetOnBody<RVKCharacterController>()) return;
    *_activeHintAsset = hintAsset;
    onTriggerEnter(*this);
}

void Hint::OnOverlapEnd(engine::Collider& other) {
    if (other.GetOnBody<RVKCharacterController>()) onTriggerExit(*this);
}

void Hint::OnDestroy() {
    // A part of the level that streams out must not take the hint of another part with it.
    if (*_activeHintAsset == hintAsset) *_activeHintAsset = {};
}

}  // namespace Ruvek
