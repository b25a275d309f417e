#pragma once

#include <typeindex>

#include "engine/scene/component.h"

// What scenes and editors may carry without changing how the game plays.
namespace Ruvek {

struct FrameLimiter : engine::Component {
    static void Describe(engine::Type<FrameLimiter>& type);

    int desiredFPS = 60;
};

struct FrameRate : engine::Component {
    static void Describe(engine::Type<FrameRate>& type);

    /// `QualitySettingsManager` decides the frame rate.
    void SetFramerate() {}

    int frameRate = 60;
    int vSyncCount = 1;
};

struct SpriteUtils : engine::Component {
    static void Describe(engine::Type<SpriteUtils>&) {}
};

/// On starting, numbers the names of its node and all below it.
struct AutoIndexChildren : engine::Component {
    static void Describe(engine::Type<AutoIndexChildren>& type);

    void OnStart() override;

    int index = 0;
};

/// Marks, for an editor, a field that holds flags of an enumeration.
struct BitMaskAttribute {
    std::type_index propType;
};

/// Marks, for an editor, a text that names a sprite.
struct SpriteProperty {};

/// Marks, for an editor, a text that names a streamed file of one of these kinds.
struct StreamingAssetProperty {
    engine::List<std::string> extensions;
};

}  // namespace Ruvek
