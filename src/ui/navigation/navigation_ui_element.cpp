#include "ui/navigation/navigation_ui_element.h"

#include "engine/content/type.h"
#include "engine/ui/controls/focusable.h"

namespace Ruvek {

RUVEK_REGISTER(NavigationUIElement);

void NavigationUIElement::Describe(engine::Type<NavigationUIElement>& type) {
    type.Field("navigationTarget", &NavigationUIElement::navigationTarget)
        .Field("updateNavigationOnEnabled", &NavigationUIElement::updateNavigationOnEnabled)
        .Field("changeUp", &NavigationUIElement::changeUp)
        .Field("navigationUp", &NavigationUIElement::navigationUp)
        .Field("changeDown", &NavigationUIElement::changeDown)
        .Field("navigationDown", &NavigationUIElement::navigationDown)
        .Field("changeLeft", &NavigationUIElement::changeLeft)
        .Field("navigationLeft", &NavigationUIElement::navigationLeft)
        .Field("changeRight", &NavigationUIElement::changeRight)
        .Field("navigationRight", &NavigationUIElement::navigationRight)
        .Operation("UpdateNavigation", &NavigationUIElement::UpdateNavigation);
}

void NavigationUIElement::OnEnable() {
    if (updateNavigationOnEnabled) UpdateNavigation();
}

engine::Routine NavigationUIElement::Relink() {
    co_await engine::EndOfFrame();
    engine::NavigationLinks& links = navigationTarget->navigation;
    if (changeUp) links.up = navigationUp;
    if (changeDown) links.down = navigationDown;
    if (changeLeft) links.left = navigationLeft;
    if (changeRight) links.right = navigationRight;
}

}  // namespace Ruvek
