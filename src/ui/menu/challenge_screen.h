#pragma once

#include "ui/menu/level_screen.h"

namespace Ruvek {

/// The page that starts the challenge: a run from the very beginning, which the first death ends.
class ChallengeScreen : public LevelScreen {
public:
    static void Describe(engine::Type<ChallengeScreen>& type);

    void Init(LevelMenu& menu) override;
    void StartChallenge();
    /// Makes the menu's settings and users buttons lead down to the play button.
    void UpdateNavigation();
};

}  // namespace Ruvek
