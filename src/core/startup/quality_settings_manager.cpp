/*
 * Turns the graphics choice of the current slot into a quality state and applies it. Init creates
 * the one manager node, sets the frame rate and maps the choice, rating the device by shader level
 * and memory for AUTO. SetQuality then stores the state, and UpdateQuality sets the single
 * switches and tells the listeners. Each switch is written to SaveManager before its own event is
 * raised, and waits there for the next save.
 */
#include "core/startup/quality_settings_manager.h"

#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/platform/device.h"
#include "engine/platform/main_loop.h"
#include "engine/render/drawing.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

constexpr int kFrameRate = 60;
constexpr int kModernShaderLevel = 30;

engine::Static<engine::Ref<QualitySettingsManager>> instance;
engine::Static<QualityState> currentQuality{QualityState::HIGH};

/// A device gets the better of its two states when it has more megabytes than its kind of graphics asks for.
QualityState RateDevice(int memoryWithOldShaders, int memoryWithModernShaders) {
    const engine::Device& device = engine::Device::Current();
    if (device.shaderLevel < kModernShaderLevel)
        return device.memoryMegabytes > memoryWithOldShaders ? QualityState::MEDIUM : QualityState::LOW;
    // Both comparisons are strict: with a limit of 1800, a device of exactly 1800 megabytes gets
    // MEDIUM and one of 1801 gets HIGH.
    return device.memoryMegabytes > memoryWithModernShaders ? QualityState::HIGH : QualityState::MEDIUM;
}

}  // namespace

RUVEK_REGISTER(QualitySettingsManager);

void QualitySettingsManager::OnWake() {
    // WasInited goes by this node, which has to outlast the scene that created it.
    GetNode().KeepAcrossScenes();
}

void QualitySettingsManager::Init() {
    // A repeated call keeps the node but applies the stored choice again.
    if (!WasInited()) instance = engine::Node::Create("Quality Settings Manager")->Add<QualitySettingsManager>();
    UpdateVSync();
    UpdateResolution();
    switch (SaveManager::GraphicsDetail()) {
        case GraphicsSettings::LOW: return SetQuality(QualityState::LOW);
        case GraphicsSettings::MEDIUM: return SetQuality(QualityState::MEDIUM);
        case GraphicsSettings::HIGH: return SetQuality(QualityState::HIGH);
        case GraphicsSettings::AUTO: return SetQuality(GetQualityAndroid());
        case GraphicsSettings::CUSTOM: return SetQuality(QualityState::CUSTOM);
    }
}

bool QualitySettingsManager::WasInited() {
    return static_cast<bool>(*instance);
}

QualityState QualitySettingsManager::Quality() {
    return *currentQuality;
}

// A custom choice is made switch by switch.
void QualitySettingsManager::Describe(engine::Type<QualitySettingsManager>& type) {
    type.Operation("SetPostprocess", &QualitySettingsManager::SetPostprocess)
        .Operation("SetReflections", &QualitySettingsManager::SetReflections);
}

void QualitySettingsManager::SetQuality(QualityState quality) {
    currentQuality = quality;
    UpdateQuality();
}

void QualitySettingsManager::UpdateQuality() {
    // CUSTOM leaves the player's own switches alone. Any other state overwrites them in the slot,
    // so the earlier custom values are lost.
    if (Quality() != QualityState::CUSTOM) {
        engine::Window::SetVerticalSync(true);
        // Vertical sync belongs to the device's settings, the switches below to the slot.
        SaveManager::globalSettings().vsync = true;
        SetPostprocess(false);
        SetReflections(0);
        SetAntialiasing(Quality() == QualityState::LOW ? 0 : 1);
    }
    (*OnUpdateQuality)(Quality());
}

bool QualitySettingsManager::postprocess() {
    return SaveManager::postprocess();
}

void QualitySettingsManager::SetPostprocess(bool on) {
    SaveManager::SetPostprocess(on);
    (*onPostgprocessChanged)(on);
}

int QualitySettingsManager::reflections() {
    return SaveManager::reflections();
}

void QualitySettingsManager::SetReflections(int level) {
    SaveManager::SetReflections(level);
    (*onReflectionChanged)(level);
}

int QualitySettingsManager::antialiasing() {
    return SaveManager::antialiasing();
}

void QualitySettingsManager::SetAntialiasing(int level) {
    SaveManager::SetAntialiasing(level);
    // During a game the level is only stored, not applied. It is read back because SaveManager
    // limits it: a 5 is applied as 3.
    if (!CanvasSwitcher::isGame()) UpdateAntialiasing(antialiasing());
    (*onAntialiasingChanged)(level);
}

void QualitySettingsManager::UpdateAntialiasing(int level) {
    // Levels 1, 2 and 3 give 2, 4 and 8 samples; any other level gives 0.
    engine::Drawing::SetSamples(level >= 1 && level <= 3 ? 1 << level : 0);
}

QualityState QualitySettingsManager::GetQualityAndroid() {
    return RateDevice(1000, 1800);
}

QualityState QualitySettingsManager::GetQualityStandalone() {
    return RateDevice(3000, 7000);
}

// Sets only the target rate; vertical sync itself is switched in UpdateQuality.
void QualitySettingsManager::UpdateVSync() {
    engine::FramePacer::SetTargetRate(kFrameRate);
}

void QualitySettingsManager::UpdateResolution() {
    engine::Log::Info("Cannot Change Resolution on this device!");
}

engine::Resolution QualitySettingsManager::GetResolution(int resolutionIndex) {
    // -1 stands for the desktop's resolution; other numbers are brought into the list's range.
    if (resolutionIndex == -1) return engine::Window::DesktopResolution();
    const auto resolutions = engine::Window::Resolutions();
    return resolutions[std::clamp(resolutionIndex, 0, resolutions.Count() - 1)];
}

int QualitySettingsManager::GetResolutionIndex() {
    const auto resolutions = engine::Window::Resolutions();
    const int index = resolutions.IndexOf(engine::Window::DesktopResolution());
    // A desktop resolution missing from the list gives the last index, 9 of 10 entries. An empty
    // list gives -1, which GetResolution takes as the desktop's.
    return index >= 0 ? index : resolutions.Count() - 1;
}

}  // namespace Ruvek
