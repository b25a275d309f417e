#pragma once

#include <optional>
#include <string>

#include "core/save/save_data.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace Ruvek {

class HintAsset;

/// The zone around a puzzle. When the hero enters it, its hint becomes the one that the hint screen shows.
class Hint : public engine::Component, public engine::OverlapListener {
public:
    using HintEvent = engine::Event<Hint&>;

    static void Describe(engine::Type<Hint>& type);

    /// That of the zone entered last, even after the hero has left it; empty once that zone is gone.
    static engine::Ref<HintAsset> activeHintAsset() { return *_activeHintAsset; }

    void OnWake() override;
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;
    void OnDestroy() override;

    engine::Ref<HintAsset> hintAsset;
    HintEvent onTriggerEnter;
    HintEvent onTriggerExit;
    /// Scenes may bind it, but the hint itself never raises it.
    HintEvent onUnlock;
    /// Cleared on waking; nothing sets it.
    bool visited = false;
    // Taken on waking.
    std::string levelGUID;
    std::string hintGUID;
    /// The slot's record of the level as it was then.
    std::optional<LevelData> levelData;

private:
    inline static engine::Static<engine::Ref<HintAsset>> _activeHintAsset;
};

}  // namespace Ruvek
