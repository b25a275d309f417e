/*
 * Captures the window into a texture, writes it as a JPEG and offers a text for sharing. `Capture`
 * replaces the shared `texture` and leaves the reading to a routine that runs at the end of the
 * frame; saving and sharing by default use whatever that texture then holds. Sharing must
 * therefore wait for the capture's callback.
 */
#include "services/screenshot.h"

#include "core/utils/coroutiner.h"
#include "core/utils/deployment.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/platform/services/share_service.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

constexpr int kJpegQuality = 100;

void MakeTexture() {
    Screenshot::texture = engine::Texture::Create({engine::Window::Width(), engine::Window::Height()}, "Screenshot");
}

// The callback is taken by value because the routine outlives the call to `Capture`.
engine::Routine CaptureAtEndOfFrame(Screenshot::Callback onComplete) {
    // The screen is remembered across the wait, so the canvas switched off is the one switched on
    // again, even if another screen has become active.
    const auto overlay = CanvasSwitcher::getActiveScreen(CanvasSwitcher::GAME);
    if (overlay) overlay->canvas->SetEnabled(false);
    co_await engine::EndOfFrame();
    // `Clear` may have destroyed the texture during the wait.
    if (!*Screenshot::texture) MakeTexture();
    (*Screenshot::texture)->Edit() = engine::Drawing::Capture();
    if (overlay) overlay->canvas->SetEnabled(true);
    // The callback comes last, when the picture is filled and the overlay is back.
    if (onComplete) onComplete(*Screenshot::texture);
}

}  // namespace

void Screenshot::Capture(Callback onComplete) {
    engine::Log::Info("Capture Screenshot");
    Clear();
    MakeTexture();
    Coroutiner::Add(CaptureAtEndOfFrame(std::move(onComplete)));
}

void Screenshot::Clear() {
    // This destroys the texture itself, so a reference handed to an earlier callback does not keep
    // the picture.
    engine::DestroyNow(*texture);
}

bool Screenshot::SaveTextureAsJPG(const engine::Ref<engine::Texture>& picture, const std::string& path) {
    if (!picture || path.empty()) return false;
    try {
        // A bare file name has no parent path; making it absolute first supplies the current
        // directory.
        std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
        picture->Pixels().WriteJpeg(path, kJpegQuality);
    } catch (const std::exception& failure) {
        engine::Log::Error("The screenshot was not saved: {}", failure.what());
        return false;
    }
    engine::Log::Info("Saved Screenshot to: {}", path);
    return true;
}

void Screenshot::ShareScreenshot(std::string_view text) {
    engine::Log::Info("Screenshot.ShareScreenshot: {}", text);
    ShareImage(ShareText(), *texture, SharePath());
}

bool Screenshot::ShareImage(const std::string& text, const engine::Ref<engine::Texture>& picture,
                            const std::string& location) {
    const bool saved = SaveTextureAsJPG(picture, location);
    // Only a failed write ends the sharing. With no picture or no location nothing was written
    // either, but the text is still offered and the result is false.
    if (!saved && picture && !location.empty()) return false;
    engine::Guarded(nullptr, [&] {
        if (!engine::ShareService::Current().Send({text, text, text, "image/jpeg"})) {
            engine::Log::Warning("There is no app to share with");
        }
    });
    // The result speaks of the file alone, so it stays true when no app took the text.
    return saved;
}

std::string Screenshot::ShareText(std::string_view boast) {
    return fmt::format("{} #selfie #ruvekland Play Ruvekland! {}", boast, DeploymentSetting("SHORT_LINK"));
}

std::string Screenshot::SharePath() {
    return engine::Application::Current().GetOptions().dataDir / "Ruvekland.jpg";
}

}  // namespace Ruvek
