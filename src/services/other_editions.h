/*
 * Declares components made up of public fields and a static `Describe`, with no lifecycle
 * overrides. The fields refer to scene nodes and interface parts or hold plain values, and the
 * matching source file lists them for the engine.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
// Forward declarations are enough for the `Ref` members below; the source file includes the full
// headers.
class Canvas;
class SpriteBox;
class TextBox;
class TextureBox;
}  // namespace engine

// What the scenes of the store and console editions hold. In this edition these are data and do nothing.
namespace Ruvek {

class HuaweiSDK : public engine::Component {
public:
    static constexpr float CHECK_TIME_SEC = 1;

    static void Describe(engine::Type<HuaweiSDK>& type);

    engine::Ref<engine::Node> m_ActivateGame;
};

class SteamManager : public engine::Component {
public:
    // There are no fields to describe, so the body is empty.
    static void Describe(engine::Type<SteamManager>&) {}
};

class SwitchInitializer : public engine::Component {
public:
    static void Describe(engine::Type<SwitchInitializer>& type);

    bool playerPrefsInitialized = false;
};

class SwitchSplashScreen : public engine::Component {
public:
    static void Describe(engine::Type<SwitchSplashScreen>& type);

    engine::Ref<engine::SpriteBox> overlay;
    engine::Ref<engine::TextBox> notice;
    engine::Ref<engine::TextBox> info1;
    engine::Ref<engine::TextBox> info2;
    engine::Ref<engine::TextBox> info3;
    engine::Ref<engine::Canvas> loadingCanvas;
    // The plain numbers and flags have initial values, so a new component holds zero or false
    // rather than an indeterminate value.
    float fadeDuration = 0;
    float screenDuration = 0;
    engine::Color color;
    float time = 0;
    bool animationStarted = false;
    float fadeOutStart = 0;
    float fadeOutEnd = 0;
    float menuSceneLoadStart = 0;
    bool shouldContinue = false;
};

class SwitchMovieTexturePlayer : public engine::Component {
public:
    static void Describe(engine::Type<SwitchMovieTexturePlayer>& type);

    engine::Ref<engine::TextureBox> rawImg;
    // The event is a described field too, listed beside the picture and its size.
    engine::Event<> onComplete;
    int allocatedWidth = 0;
    int allocatedHeight = 0;
};

}  // namespace Ruvek
