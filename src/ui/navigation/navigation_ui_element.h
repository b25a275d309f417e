#pragma once

#include "engine/scene/component.h"

namespace engine {
class Focusable;
}  // namespace engine

namespace Ruvek {

/// Replaces some of a control's links at the end of the frame. An empty replacement removes the link.
class NavigationUIElement : public engine::Component {
public:
    static void Describe(engine::Type<NavigationUIElement>& type);

    void UpdateNavigation() { StartRoutine(Relink()); }

    void OnEnable() override;

    engine::Ref<engine::Focusable> navigationTarget;
    bool updateNavigationOnEnabled = true;
    bool changeUp = false;
    engine::Ref<engine::Focusable> navigationUp;
    bool changeDown = false;
    engine::Ref<engine::Focusable> navigationDown;
    bool changeLeft = false;
    engine::Ref<engine::Focusable> navigationLeft;
    bool changeRight = false;
    engine::Ref<engine::Focusable> navigationRight;

private:
    engine::Routine Relink();
};

}  // namespace Ruvek
