#pragma once

#include "engine/platform/window.h"
#include "engine/scene/component.h"

namespace Ruvek {

enum class QualityState { LOW, MEDIUM, HIGH, CUSTOM };
enum class DeviceSize { phone, phablet, tablet, screen };

/// Turns the slot's graphics choice into switches, and tells the visuals when they change.
class QualitySettingsManager : public engine::Component {
public:
    static void Describe(engine::Type<QualitySettingsManager>& type);

    inline static engine::Static<engine::Event<QualityState>> OnUpdateQuality;
    inline static engine::Static<engine::Event<bool>> onPostgprocessChanged;
    /// These two carry the level as it was asked for, not as it was clamped.
    inline static engine::Static<engine::Event<int>> onReflectionChanged;
    inline static engine::Static<engine::Event<int>> onAntialiasingChanged;

    /// Applies the stored choice; call it again when that has changed.
    static void Init();
    static bool WasInited();

    static QualityState Quality();
    static void SetQuality(QualityState quality);
    /// Applies the state's preset. `CUSTOM` has none.
    static void UpdateQuality();

    static bool postprocess();
    static void SetPostprocess(bool on);
    static int reflections();
    static void SetReflections(int level);
    static int antialiasing();
    /// Takes effect at once only outside of play.
    static void SetAntialiasing(int level);
    /// Sets the engine's multisampling for a level from 0 to 3.
    static void UpdateAntialiasing(int level);

    static QualityState GetQualityAndroid();
    static QualityState GetQualityStandalone();
    static QualityState GetQualityIOS() { return QualityState::HIGH; }
    static DeviceSize GetDeviceSize() { return DeviceSize::phone; }
    static bool SupportsVideoPlayback() { return true; }

    static void UpdateVSync();
    /// In this edition the command line decides about full screen and size.
    static void UpdateFullScreen() {}
    static void UpdateResolution();
    /// -1 is the current resolution.
    static engine::Resolution GetResolution(int resolutionIndex);
    static int GetResolutionIndex();

    void OnWake() override;
};

}  // namespace Ruvek
