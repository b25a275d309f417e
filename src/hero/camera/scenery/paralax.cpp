/*
 * Remembers where each layer starts, then sets its x each late frame from that start and the
 * master's current x, so no error builds up over time.
 */
#include "hero/camera/scenery/paralax.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(Paralax);

void ParalaxLayer::Describe(engine::Type<ParalaxLayer>& type) {
    type.Field("layer", &ParalaxLayer::layer).Field("speed", &ParalaxLayer::speed);
}

void Paralax::Describe(engine::Type<Paralax>& type) {
    type.Field("masterLayer", &Paralax::masterLayer).Field("layers", &Paralax::layers);
}

void Paralax::OnWake() {
    for (const ParalaxLayer& entry : layers) {
        // An empty entry still gets a place, which keeps the indices of both lists in step.
        originalLocalPositions.push_back(entry.layer ? entry.layer->LocalPosition() : engine::Vec3());
    }
}

void Paralax::OnLateFrame() {
    if (!masterLayer) return;
    for (int i = 0; i < layers.Count(); ++i) {
        const auto& [layer, speed] = layers[i];
        if (!layer) continue;
        // A start of 2, a master at 10 and a speed of 0.5 give 7. The master's own start is not
        // subtracted.
        const float x = originalLocalPositions[i].x + masterLayer->LocalPosition().x * speed;
        layer->SetLocalPosition(engine::Vec2(x, layer->LocalPosition().y));
    }
}

}  // namespace Ruvek
