/*
 * Opens OpenAL for speakers or for mixing into memory, and holds the one context that voices play
 * on. Loopback is adopted inside `Open`; speakers open on another thread and are adopted by the
 * first `IsReady` that finds them done, so callers must keep asking. Without a context `IsReady`
 * stays false, and pausing and rendering do nothing.
 */
#include "engine/audio/openal/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>

#include "engine/base/log.h"
#include "engine/base/static.h"

namespace engine::SoundDevice {
namespace {

struct Device {
    ~Device() {
        // An opening that nobody collected is waited for here, or its context and device would
        // stay open.
        if (opening.valid()) context = opening.get();
        if (!context) return;
        // The device is reachable only through its context, so it is fetched before the context is
        // destroyed. A device can be closed only once its contexts are gone.
        ALCdevice* handle = Handle();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    ALCdevice* Handle() const { return alcGetContextsDevice(context); }

    SoundOutput output = SoundOutput::None;
    std::future<ALCcontext*> opening;
    ALCcontext* context = nullptr;
    std::vector<Vec2> recording;
    double framesOwed = 0;
};

Static<Device> device;

// Takes over `handle`: it is closed here if no context can be made, and otherwise belongs to the
// context returned.
ALCcontext* MakeContext(ALCdevice* handle, const ALCint* attributes) {
    if (!handle) return nullptr;
    ALCcontext* context = alcCreateContext(handle, attributes);
    if (!context) alcCloseDevice(handle);
    return context;
}

ALCcontext* OpenSpeakers() {
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return MakeContext(alcOpenDevice(nullptr), kAttributes);
}

ALCcontext* OpenLoopback() {
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      kLoopbackRate,
                                      ALC_HRTF_SOFT,
                                      ALC_FALSE,
                                      0};
    return MakeContext(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

void Adopt(ALCcontext* context) {
    if (!context) return Log::Warning("There is no sound device; the game will be silent");
    device->context = context;
    alcMakeContextCurrent(context);
    // `SoundSpot` fades by distance itself, so that it can blend.
    alDistanceModel(AL_NONE);
}

}  // namespace

void Open(SoundOutput output) {
    device->output = output;
    if (output == SoundOutput::Loopback) Adopt(OpenLoopback());
    if (output == SoundOutput::Speakers) device->opening = std::async(std::launch::async, OpenSpeakers);
}

bool IsReady() {
    std::future<ALCcontext*>& opening = device->opening;
    // A wait of zero only polls, so a frame never blocks on the opening. `get` leaves the future
    // invalid, so the result is adopted, or its failure logged, just once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Adopt(opening.get());
    return device->context != nullptr;
}

void SetSuspended(bool suspended) {
    // Loopback needs no pausing, since it moves on only when `Render` is called.
    if (device->output != SoundOutput::Speakers || !IsReady()) return;
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->Handle());
}

void Render(float seconds) {
    if (device->output != SoundOutput::Loopback || !IsReady()) return;
    device->framesOwed += static_cast<double>(seconds) * kLoopbackRate;
    const int frames = static_cast<int>(device->framesOwed);
    // The fraction is carried over, so the recording does not drift from the frames: a step of
    // 1/1024 s owes 46.875 frames, mixes 46 and keeps 0.875, and the next mixes 47.
    device->framesOwed -= frames;
    std::vector<Vec2>& recording = device->recording;
    recording.resize(recording.size() + frames);
    if (frames > 0) alcRenderSamplesSOFT(device->Handle(), &*(recording.end() - frames), frames);
}

std::vector<Vec2> TakeRecording() {
    return std::exchange(device->recording, {});
}

}  // namespace engine::SoundDevice
