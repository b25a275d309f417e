#pragma once

#include <optional>
#include <string>

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"

namespace engine {
class AnchoredRect;
class Picture;
class PictureBox;
class SoundClip;
class TextBox;
}  // namespace engine

namespace Ruvek {

struct ToastManagerNotification {
    engine::Ref<engine::Picture> icon;
    std::string text;
    /// Kept, but not played.
    engine::Ref<engine::SoundClip> sound;
};

/// Slides short notices in over everything else, one after another and in real time. The overlay exists only while
/// there is something to show.
class ToastManager : public engine::Component {
public:
    static void Describe(engine::Type<ToastManager>& type);

    inline static engine::Static<engine::Ref<ToastManager>> Instance;
    /// The one on screen comes first.
    inline static engine::Static<engine::List<ToastManagerNotification>> notifications;

    static void ShowToast(std::string title);
    static void ShowToast(std::string title, engine::Ref<engine::Picture> icon);
    static void ShowToast(std::string title, engine::Ref<engine::Picture> icon, engine::Ref<engine::SoundClip> sound);
    static engine::Ref<ToastManager> CreateInstance(std::string_view resourceName);
    /// The interrupted notice stays queued, and comes again with the next one.
    static void HidePopup();

    bool isDestroyed() const { return _isDestroyed; }

    void OnWake() override;
    void OnStart() override;

    float duration = 2;
    /// It rests at y = 0, and hides one height above that.
    engine::Ref<engine::AnchoredRect> toastTransform;
    engine::Ref<engine::PictureBox> icon;
    engine::Ref<engine::TextBox> title;
    /// Over a toast's time, from hidden (0) to resting (1) and back.
    engine::Curve showCurve;

private:
    static void Enqueue(ToastManagerNotification notice);

    void StartNotice();
    void PlayNext();
    void DestroyOverlay();

    std::optional<TinyTween> tween;
    engine::Vec2 startPosition;
    engine::Vec2 endPosition;
    bool _isDestroyed = false;
};

}  // namespace Ruvek
