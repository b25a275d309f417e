#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Beside a `Collectible` whose asset is a skin: the dog wears what it picks up.
class SkinTrigger : public engine::Component {
public:
    static void Describe(engine::Type<SkinTrigger>& type);

    void TriggerSkinCollectible();
};

}  // namespace Ruvek
