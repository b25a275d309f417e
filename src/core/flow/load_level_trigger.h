#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class SceneManager;

/// The end of a level.
class LoadLevelTrigger : public engine::Component {
public:
    static void Describe(engine::Type<LoadLevelTrigger>& type);

    /// Saves the level as completed, lets the dog fall asleep and shows the win screen. Only the first call counts.
    void Load();
    /// A handler for `SceneManager::OnAddSceneHandler` that starts the level.
    static void LevelLoaded(SceneManager& root);

private:
    engine::Routine FallAsleep();

    bool ended = false;
};

}  // namespace Ruvek
