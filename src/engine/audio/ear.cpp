/*
 * Lists each ear as it is enabled and unlists it when disabled, so hearing falls back to the ear
 * enabled before it.
 */
#include "engine/audio/ear.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(Ear);

void Ear::Describe(Type<Ear>& type) {
    type.Order(kEngineOrder);
}

Ref<Ear> Ear::Hearing() {
    return live->empty() ? nullptr : live->back();
}

void Ear::OnEnable() {
    live->push_back(this);
}

void Ear::OnDisable() {
    live->Remove(this);
}

}  // namespace engine
