/*
 * Lets a test work the screens as a player does and read what they show. Show opens a screen
 * directly, while Type and Click go through the virtual keyboard and mouse, and these run a few
 * frames so that the screens have reacted when they return. Parts are looked up by name in the
 * current screen, so the same name can mean another node once a different screen is on top.
 */
#pragma once

#include "engine/input/virtual_devices.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "engine/ui/events/event_router.h"
#include "engine/ui/text/text_box.h"
#include "support/game_test.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

/// The game with its real screens, worked by keys and mouse.
class ScreenTest : public GameTest {
protected:
    static CanvasSwitcher& Switcher() { return *CanvasSwitcher::instance(); }

    /// The ids of the open screens, the top one first, joined by spaces.
    static std::string Stack() {
        std::string ids;
        for (const auto& screen : Switcher().activeCanvases) ids += (ids.empty() ? "" : " ") + screen->screenID;
        return ids;
    }

    /// A node of the top screen.
    static engine::Node& Part(std::string_view name) {
        engine::Ref<engine::Node> found;
        // Nodes that are switched off are searched too, so a test can ask whether a part is
        // active. The first match ends the walk, and the name must exist on the screen.
        CanvasSwitcher::getCurrentScreen()->GetNode().Walk(engine::Search::All, [&](engine::Node& node) {
            if (node.Name() == name) found = node;
            return !found;
        });
        return *found;
    }
    static std::string CountOf(std::string_view name) { return Part(name).Find("Count")->Get<engine::TextBox>()->text; }
    static std::string Focus() { return Switcher().eventSystem->Selected()->Name(); }

    void Show(const std::string& screen) {
        // With true the shown screen replaces those that were open and does not lie on top of
        // them.
        Switcher().showScreen(screen, true);
        RunFrames(3);
    }
    void Type(std::string_view key) {
        engine::VirtualKeyboard::Press(key);
        // A frame between press and release lets the game see the key held down.
        RunFrames();
        engine::VirtualKeyboard::Release(key);
        RunFrames(2);
    }
    void Click(std::string_view name) { ClickOn(Part(name)); }
    void ClickOn(engine::Node& node) {
        const engine::Vec2 middle = engine::AnchoredRect::Of(node).WorldRect().Center();
        engine::VirtualMouse::Press(middle);
        RunFrames();
        engine::VirtualMouse::Release(middle);
        RunFrames(3);
    }
    // The whole stack must match, from the top down, as in "CONFIRM_DIALOG PAUSE". The result is
    // false if that does not come about in time.
    [[nodiscard]] bool Reaches(std::string_view stack) {
        return RunUntil([&] { return Stack() == stack; });
    }
};

}  // namespace Ruvek
