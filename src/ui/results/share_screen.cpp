/*
 * Hides the given buttons, copies a square of the screen into a texture, brings the buttons back
 * and hands the texture to Screenshot, all in one routine that spans several frames. The texture
 * belongs to the routine, which destroys it after sharing.
 */
#include "ui/results/share_screen.h"

#include "engine/content/assets.h"
#include "engine/platform/services/share_service.h"
#include "engine/platform/window.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/controls/push_button.h"
#include "services/screenshot.h"
#include "ui/script_localization.h"
#include "ui/toasts/toast_manager.h"

namespace Ruvek {
namespace {

// The first end of frame may belong to a frame already under way, so the second makes sure that a
// whole frame was drawn since the last change.
engine::Routine TwoFrameEnds() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
}

// As tall as the screen and centred across it: 1920 by 1080 gives x = 420 and a side of 1080.
engine::Ref<engine::Texture> CaptureSquare() {
    const engine::Vec2 screen = engine::Window::Size();
    return engine::Texture::Create(engine::Drawing::Capture({(screen.x - screen.y) / 2, 0, screen.y, screen.y}));
}

}  // namespace

engine::Routine ShareScreen(std::string text, engine::List<engine::Ref<engine::PushButton>> buttons,
                            engine::Ref<engine::Node> alsoHidden) {
    const auto setShown = [&](bool shown) {
        for (const auto& button : buttons) button->GetNode().SetActive(shown);
        if (alsoHidden) alsoHidden->SetActive(shown);
    };
    for (const auto& button : buttons) button->interactable = false;
    co_await TwoFrameEnds();
    setShown(false);
    co_await TwoFrameEnds();
    const auto picture = CaptureSquare();
    setShown(true);

    const bool saved = Screenshot::ShareImage(text, picture, Screenshot::SharePath());
    engine::Destroy(picture);
    for (const auto& button : buttons) button->interactable = true;
    // Without an app to share with, the button would seem to have done nothing.
    if (saved && !engine::ShareService::Current().IsAvailable()) {
        ToastManager::ShowToast(ScriptLocalization::Get("TOAST/PICTURE_SAVED"),
                                engine::Assets::Load<engine::Picture>("art/ui/icons/camera.svg"));
    }
}

}  // namespace Ruvek
