/*
 * Queues short notices and shows them one at a time on an overlay that is cloned when needed. The
 * ShowToast overloads all go through Enqueue, which makes sure that the overlay exists and appends
 * to the queue. OnStart then sets up one tween for the overlay's whole life; each time it
 * completes, PlayNext drops the front notice and restarts it, or destroys the overlay when nothing
 * waits. The queue and Instance are static, so notices outlast an overlay that HidePopup removes.
 */
#include "ui/toasts/toast_manager.h"

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"

namespace Ruvek {
namespace {

const char* Given(const engine::RefBase& thing) {
    return thing ? "True" : "False";
}

}  // namespace

RUVEK_REGISTER(ToastManager);

void ToastManager::Describe(engine::Type<ToastManager>& type) {
    type.Field("duration", &ToastManager::duration)
        .Field("toastTransform", &ToastManager::toastTransform)
        .Field("icon", &ToastManager::icon)
        .Field("title", &ToastManager::title)
        .Field("showCurve", &ToastManager::showCurve);
}

void ToastManager::ShowToast(std::string title) {
    // Logged first, because the title is moved from on the next line.
    engine::Log::Info("ShowToast: {}", title);
    Enqueue({{}, std::move(title), {}});
}

void ToastManager::ShowToast(std::string title, engine::Ref<engine::Picture> icon) {
    engine::Log::Info("ShowToast: {} has sprite: {}", title, Given(icon));
    Enqueue({icon, std::move(title), {}});
}

void ToastManager::ShowToast(std::string title, engine::Ref<engine::Picture> icon,
                             engine::Ref<engine::SoundClip> sound) {
    engine::Log::Info("ShowToast: {} has sprite: {} has sound: {}", title, Given(icon), Given(sound));
    Enqueue({icon, std::move(title), sound});
}

void ToastManager::Enqueue(ToastManagerNotification notice) {
    // OnStart destroys an overlay that finds the queue empty, so the notice has to be queued
    // before the new overlay starts.
    CreateInstance("ToastManager");
    notifications->push_back(std::move(notice));
}

engine::Ref<ToastManager> ToastManager::CreateInstance(std::string_view resourceName) {
    // While an overlay exists, the name is ignored and that overlay is returned.
    if (!*Instance) Instance = engine::Clone(engine::Resources::Load<ToastManager>(resourceName));
    return *Instance;
}

void ToastManager::HidePopup() {
    if (!*Instance) return;
    // Or, if its toast ran out in this very frame, it would still empty the queue.
    (*Instance)->GetNode().SetActive(false);
    engine::Destroy((*Instance)->GetNode());
    Instance = nullptr;
}

void ToastManager::OnWake() {
    GetNode().KeepAcrossScenes();
    // It may be drawn once before it starts.
    toastTransform->SetOffset({toastTransform->Offset().x, toastTransform->Height()});
}

void ToastManager::OnStart() {
    if (notifications->empty()) return DestroyOverlay();
    endPosition = {toastTransform->Offset().x, 0};
    startPosition = {endPosition.x, toastTransform->Height()};
    toastTransform->SetOffset(startPosition);

    tween.emplace(*this, duration);
    tween->unscaledTime = true;
    tween->target = this;
    tween->OnUpdate = [this](TinyTween& timer) {
        // With a height of 80 the toast starts at y = 80, and a curve value of 0.25 puts it at 80
        // - 80 * 0.25 = 60.
        const float shown = showCurve.At(timer.normalizedProgress());
        toastTransform->SetOffset(startPosition + (endPosition - startPosition) * shown);
    };
    tween->OnComplete = [this](TinyTween&) { PlayNext(); };
    StartNotice();
}

void ToastManager::StartNotice() {
    // Assigned even when the notice has no icon, so that the picture of the one before does not
    // stay.
    if (icon) icon->picture = notifications->front().icon;
    if (title) title->text = notifications->front().text;
    tween->Restart();
}

void ToastManager::PlayNext() {
    // The notice on screen stays at the front until its time is up, so a count of 1 means that
    // none is waiting.
    if (notifications->Count() <= 1) return DestroyOverlay();
    notifications->RemoveAt(0);
    StartNotice();
}

void ToastManager::DestroyOverlay() {
    // A second call must stop here, or it would clear notices and an Instance that belong to a
    // newer overlay.
    if (std::exchange(_isDestroyed, true)) return;
    notifications->clear();
    tween.reset();
    engine::Destroy(GetNode());
    Instance = nullptr;
}

}  // namespace Ruvek
