/*
 * Loads a small canvas whose components select a button, rewrite its links and size it, and checks
 * the result after a frame has run.
 */
#include "engine/ui/controls/push_button.h"
#include "ui/navigation/select_ui_element.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

using NavigationTest = ScreenTest;

TEST_F(NavigationTest, SelectsAndRelinksAtTheEndOfTheFrame) {
    const auto router = Switcher().eventSystem;
    // The button starts with its up and down links on Hidden. changeUp comes without a target and
    // clears the up link, and changeLeft sets the left one. navigationRight has no changeRight
    // beside it and is not taken over, and down is left alone.
    Load(R"(
components:
  Canvas: {}
  SelectUIElement: {selectable: $Shown}
  NavigationUIElement: {navigationTarget: $Shown, changeUp: true, changeLeft: true, navigationLeft: $Hidden, navigationRight: $Hidden}
  PanelSizer: {trans: $Shown, count: 3}
children:
  - {name: Shown, components: {AnchoredRect: {height: 40}, PushButton: {navigation: {up: $Hidden, down: $Hidden}}}}
  - {name: Hidden, active: false, components: {PushButton: {}}}
)");
    const auto shown = On<engine::PushButton>("Shown");
    const auto hidden = On<engine::PushButton>("Hidden");
    EXPECT_FALSE(shown->IsSelected());
    RunFrames();
    EXPECT_TRUE(shown->IsSelected());
    // Three times a width of 1280, with the height of 40 kept.
    EXPECT_EQ(shown->Area().Size(), engine::Vec2(3840, 40));
    EXPECT_FALSE(shown->navigation.up || shown->navigation.right);
    EXPECT_TRUE(shown->navigation.left == hidden && shown->navigation.down == hidden);

    SelectUIElement::Select(hidden);
    RunFrames();
    EXPECT_EQ(Focus(), "Hidden");
    // Moving the selection does not change where the router starts.
    EXPECT_EQ(router->firstSelected->Name(), "Shown");
}

}  // namespace
}  // namespace Ruvek
