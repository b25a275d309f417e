/*
 * Tracks the open pads by SDL's instance id, with one value for each of a pad's controls. `Rescan`
 * closes what was unplugged and opens what is new, `Set` stores a value for one pad, and `Value`
 * answers for all of them together.
 */
#include "engine/input/pads.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

void Pads::StartDriver() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Pads are unavailable: {}", SDL_GetError());
}

Pads::~Pads() {
    for (const Pad& pad : pads) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad.instance));
}

void Pads::Rescan(bool includeReal) {
    std::erase_if(pads, [](const Pad& pad) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad.instance);
        if (SDL_GameControllerGetAttached(controller)) return false;
        SDL_GameControllerClose(controller);
        return true;
    });
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (!SDL_IsGameController(device) || !(includeReal || SDL_JoystickIsVirtual(device))) continue;
        // Device numbers shift as pads come and go, while the instance id stays with a pad until
        // it is unplugged.
        const int instance = SDL_JoystickGetDeviceInstanceID(device);
        if (std::ranges::find(pads, instance, &Pad::instance) != pads.end()) continue;
        if (SDL_GameControllerOpen(device)) {
            pads.push_back({instance});
        } else {
            Log::Warning("Cannot open a pad: {}", SDL_GetError());
        }
    }
}

bool Pads::Set(int instance, Control control, float value) {
    const auto pad = std::ranges::find(pads, instance, &Pad::instance);
    // A larger code would land among the next kind's slots: button 40 would share one with
    // positive axis 8.
    if (pad == pads.end() || control.code >= kCodesPerKind) return false;
    pad->values[SlotOf(control)] = value;
    return true;
}

float Pads::Value(Control control) const {
    float furthest = 0;
    for (const Pad& pad : pads) furthest = std::max(furthest, pad.values.at(SlotOf(control)));
    return furthest;
}

int Pads::SlotOf(Control control) {
    // The control must be on a pad, or the slot is negative. Positive axis 2 gets 1 * 32 + 2 = 34.
    const int kind = static_cast<int>(control.kind) - static_cast<int>(Control::Kind::PadButton);
    return kind * kCodesPerKind + control.code;
}

}  // namespace engine
