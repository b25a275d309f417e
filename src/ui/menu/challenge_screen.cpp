/*
 * Starts a challenge run from the level's first checkpoint. Init ties the play button to
 * StartChallenge, which sets the game type, fades the menu out and enters the level from the
 * fade's callback.
 */
#include "ui/menu/challenge_screen.h"

#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "ui/menu/level_menu.h"

namespace Ruvek {

RUVEK_REGISTER(ChallengeScreen);

void ChallengeScreen::Describe(engine::Type<ChallengeScreen>& type) {
    type.Base<LevelScreen>()
        .Operation("StartChallenge", &ChallengeScreen::StartChallenge)
        .Operation("UpdateNavigation", &ChallengeScreen::UpdateNavigation);
}

void ChallengeScreen::Init(LevelMenu& /*menu*/) {
    CountBones();
    // Dropping the old listener first lets Init run again without one press starting two runs.
    play->onClick.Forget(this);
    play->onClick.Listen(this, &ChallengeScreen::StartChallenge);
}

void ChallengeScreen::StartChallenge() {
    *SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    // The level needs at least one checkpoint, since front() has no meaning on an empty list.
    levelMenu->FadeOut([this](TinyTween&) { EnterLevel(level->checkpoints.front()); });
}

void ChallengeScreen::UpdateNavigation() {
    levelMenu->settingsButton->navigation.down = play;
    levelMenu->usersButton->navigation.down = play;
}

}  // namespace Ruvek
