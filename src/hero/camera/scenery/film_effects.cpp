/*
 * Holds two independent effects: one swaps a material's texture on a timer, the other copies a
 * camera's picture through a material.
 */
#include "hero/camera/scenery/film_effects.h"

#include "engine/content/type.h"
#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(NoiseCameraEffect);
RUVEK_REGISTER(OldSchoolCameraEffect);

void NoiseCameraEffect::Describe(engine::Type<NoiseCameraEffect>& type) {
    type.Field("mat", &NoiseCameraEffect::mat)
        .Field("noiseSamples", &NoiseCameraEffect::noiseSamples)
        .Field("speed", &NoiseCameraEffect::speed);
}

void NoiseCameraEffect::OnLateFrame() {
    if (noiseSamples.empty()) return;
    elapsedTime += engine::Clock::Delta();
    // A larger speed therefore flickers more slowly. Until the first interval is over, the
    // material keeps the texture it came with.
    if (elapsedTime < speed) return;
    mat->SetMainTexture(noiseSamples[index]);
    index = (index + 1) % noiseSamples.Count();
    // The excess is dropped, so changes fall on whole frames: at 0.25 with frames of 0.1 seconds,
    // the texture changes every 0.3 seconds.
    elapsedTime = 0;
}

void OldSchoolCameraEffect::Describe(engine::Type<OldSchoolCameraEffect>& type) {
    type.Field("mat", &OldSchoolCameraEffect::mat);
}

void OldSchoolCameraEffect::OnImage(engine::RenderTexture& source,
                                    const engine::Ref<engine::RenderTexture>& destination) {
    engine::Drawing::Blit(source, destination, mat);
}

}  // namespace Ruvek
