#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

namespace Ruvek {

class ButtonEscape;
class CanvasSwitcher;
class CheckpointAsset;
class DialogControl;
class FacebookButton;
class LevelAsset;

enum class DIALOG_TYPE { OK_CANCEL, OK, PROGRESS };

/// On the root of every screen and popup that the `CanvasSwitcher` makes.
class ScreenControl : public engine::Component {
public:
    using ScreenControlDelegate = engine::Event<>;
    /// What a popup's button calls.
    using OnActionDelegate = std::function<void(DialogControl&)>;

    static void Describe(engine::Type<ScreenControl>& type);

    /// Cleared while a level closes; pause and hint then do nothing.
    inline static engine::Static<bool> CanPauseGame{true};

    /// Whether it hides the screens below it.
    virtual bool isOverlaying() const { return true; }
    /// Goes back to the screen before.
    virtual void close() { close(true); }
    virtual void close(bool writeHistory);
    virtual void hide();
    virtual void unhide();
    virtual void escapePressed();
    virtual void loadLevel(const std::string& /*lName*/) {}
    virtual void loadLevel(engine::Ref<LevelAsset> level, engine::Ref<CheckpointAsset> checkpoint);

    void showConfirmDialog(DIALOG_TYPE type, const std::string& caption, OnActionDelegate onOk,
                           OnActionDelegate onCancel);
    void facebookButtonPress(FacebookButton& button);

    void OnWake() override;

    std::string screenID;
    engine::Ref<engine::Canvas> canvas;
    /// Author it disabled, or Back reaches it twice.
    engine::Ref<ButtonEscape> escapeButton;
    engine::Ref<CanvasSwitcher> switcher;
    /// Raised by every `unhide` and `hide`, whether or not that changed anything.
    ScreenControlDelegate OnScreenEnabled;
    ScreenControlDelegate OnScreenDisabled;
};

}  // namespace Ruvek
