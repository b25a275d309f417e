#pragma once

#include <string_view>

#include "ui/screens/screen_control.h"

namespace engine {
class Pager;
}

namespace Ruvek {

/// A screen that the switcher shows by id, with the operations that its buttons bind.
class CanvasControl : public ScreenControl {
public:
    static void Describe(engine::Type<CanvasControl>& type);

    /// Does nothing without a switcher.
    static void ShowMenuBackground(bool value);

    void show(CanvasSwitcher& switcher0) { show(switcher0, defaultScreen); }
    /// The pager jumps to page `screen` at the end of the frame.
    void show(CanvasSwitcher& switcher0, int screen);
    void openScreen(const std::string& screen);

    /// These two do nothing while a level opens or closes.
    void PauseGame();
    void ShowHint();
    void ResumeGame();
    void HideHint() { ResumeGame(); }

    void showQuitPrompt();
    void showMainMenuPrompt();
    void showFacebookPrompt();
    void testTransition();

    engine::Event<int> onScrolledToCanvas;
    /// Its pages, if it has any.
    engine::Ref<engine::Pager> snapper;
    int defaultScreen = 0;
    /// Whether showing the screen turns its pager.
    bool enabledScreenScroll = true;
    /// Only the instance that paused knows it, and that one is gone by the time another resumes.
    float lastTimeScale = 1;

private:
    engine::Routine scrollToCanvas(int screen);
    void FreezeBehind(const std::string& screen);
};

}  // namespace Ruvek
