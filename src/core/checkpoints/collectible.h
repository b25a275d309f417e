#pragma once

#include "engine/scene/component.h"

namespace engine {
class SoundClip;
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

class GUIDAsset;

/// A bone, bulb or skin to pick up. It is gone from the start when the slot already holds it.
class Collectible : public engine::Component {
public:
    using CollectEvent = engine::Event<>;

    static void Describe(engine::Type<Collectible>& type);

    inline static engine::Static<engine::Event<engine::Ref<Collectible>>> OnCollect;

    /// `collectibleAsset`, loaded from `collectibleAssetPath` if need be.
    const engine::Ref<GUIDAsset>& CollectibleAsset();
    /// Saves it. Hiding it is up to `onCollect`.
    void Collect();

    void OnWake() override;
    void CheckContent() override;

    engine::Ref<GUIDAsset> collectibleAsset;
    std::string collectibleAssetPath;
    engine::Ref<engine::SoundClip> collectSound;
    engine::Ref<engine::SoundEmitter> audioSource;
    CollectEvent onCollect;
};

}  // namespace Ruvek
