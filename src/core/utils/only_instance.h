#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// For the `OnWake` of a component of which one lasts across scenes. The first becomes `instance`; any other has its
/// node removed and gets false.
template <class T>
bool KeepAsOnlyInstance(T& component, engine::Ref<T>& instance) {
    if (instance) {
        component.GetNode().SetActive(false);
        engine::Destroy(component.GetNode());
        return false;
    }
    component.GetNode().KeepAcrossScenes();
    instance = component;
    return true;
}

}  // namespace Ruvek
