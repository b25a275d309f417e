/*
 * Declares three components that hold data at most: two describe nothing, and the third has two
 * references and an event.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
// Named here only as arguments of `Ref`, so the full headers are left to the source file.
class SoundEmitter;
class TextureBox;
}  // namespace engine

namespace Ruvek {

// Scenes may carry these. They have no behaviour.

class SetChildrenLayer : public engine::Component {
public:
    static void Describe(engine::Type<SetChildrenLayer>&) {}
};

class NewBehaviourScript : public engine::Component {
public:
    static void Describe(engine::Type<NewBehaviourScript>&) {}
};

class MovieTexturePlayer : public engine::Component {
public:
    static void Describe(engine::Type<MovieTexturePlayer>& type);

    engine::Ref<engine::TextureBox> rawImg;
    engine::Ref<engine::SoundEmitter> audMovie;
    engine::Event<> onComplete;
};

}  // namespace Ruvek
