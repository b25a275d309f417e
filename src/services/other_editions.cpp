/*
 * Registers five component types and describes the fields of the four that have any. Each
 * `Describe` pairs a name with a member, and that is all the behaviour there is here.
 */
#include "services/other_editions.h"

#include "engine/content/type.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/sprite_box.h"
#include "engine/ui/visuals/texture_box.h"

namespace Ruvek {

RUVEK_REGISTER(HuaweiSDK);
// This type has no fields, and its empty `Describe` stands in the header, so registration is all
// it needs here.
RUVEK_REGISTER(SteamManager);
RUVEK_REGISTER(SwitchInitializer);
RUVEK_REGISTER(SwitchSplashScreen);
RUVEK_REGISTER(SwitchMovieTexturePlayer);

void HuaweiSDK::Describe(engine::Type<HuaweiSDK>& type) {
    type.Field("m_ActivateGame", &HuaweiSDK::m_ActivateGame);
}

void SwitchInitializer::Describe(engine::Type<SwitchInitializer>& type) {
    // The names given to `Field` are strings that the compiler does not compare with the members,
    // so renaming a member leaves its described name as it was.
    type.Field("playerPrefsInitialized", &SwitchInitializer::playerPrefsInitialized);
}

// All fifteen members are listed, the references and settings as well as the running state such as
// `time` and `animationStarted`. A member added to the class stays unknown to the description
// until it gets a line here.
void SwitchSplashScreen::Describe(engine::Type<SwitchSplashScreen>& type) {
    type.Field("overlay", &SwitchSplashScreen::overlay)
        .Field("notice", &SwitchSplashScreen::notice)
        .Field("info1", &SwitchSplashScreen::info1)
        .Field("info2", &SwitchSplashScreen::info2)
        .Field("info3", &SwitchSplashScreen::info3)
        .Field("loadingCanvas", &SwitchSplashScreen::loadingCanvas)
        .Field("fadeDuration", &SwitchSplashScreen::fadeDuration)
        .Field("screenDuration", &SwitchSplashScreen::screenDuration)
        .Field("color", &SwitchSplashScreen::color)
        .Field("time", &SwitchSplashScreen::time)
        .Field("animationStarted", &SwitchSplashScreen::animationStarted)
        .Field("fadeOutStart", &SwitchSplashScreen::fadeOutStart)
        .Field("fadeOutEnd", &SwitchSplashScreen::fadeOutEnd)
        .Field("menuSceneLoadStart", &SwitchSplashScreen::menuSceneLoadStart)
        .Field("shouldContinue", &SwitchSplashScreen::shouldContinue);
}

void SwitchMovieTexturePlayer::Describe(engine::Type<SwitchMovieTexturePlayer>& type) {
    type.Field("rawImg", &SwitchMovieTexturePlayer::rawImg)
        .Field("onComplete", &SwitchMovieTexturePlayer::onComplete)
        .Field("allocatedWidth", &SwitchMovieTexturePlayer::allocatedWidth)
        .Field("allocatedHeight", &SwitchMovieTexturePlayer::allocatedHeight);
}

}  // namespace Ruvek
