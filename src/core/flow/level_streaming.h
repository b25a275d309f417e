#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class LevelAsset;

/// Loads and unloads the part scenes of a split level while the hero walks through it.
class LevelStreamingController : public engine::Component {
public:
    static void Describe(engine::Type<LevelStreamingController>& type);

    /// Does nothing for a part that is loaded or loading.
    void addPart(int id);
    /// First takes the running root and its sharing objects under this node, so this must be in a part that stays.
    void removePart(int id);

    void OnWake() override;
    void CheckContent() override;

    engine::Ref<LevelAsset> m_LevelAsset;
    std::string levelAssetPath;
};

class LevelStreamingTrigger : public engine::Component {
public:
    static void Describe(engine::Type<LevelStreamingTrigger>& type);

    void stream() { m_Controller->addPart(m_PartId); }

    engine::Ref<LevelStreamingController> m_Controller;
    int m_PartId = 0;
};

class LevelStreamingUnloadTrigger : public engine::Component {
public:
    static void Describe(engine::Type<LevelStreamingUnloadTrigger>& type);

    void unload() { m_Controller->removePart(m_PartId); }

    engine::Ref<LevelStreamingController> m_Controller;
    int m_PartId = 0;
};

}  // namespace Ruvek
