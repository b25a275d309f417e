#pragma once

#include "engine/scene/component.h"

namespace engine {
class SoundClip;
}  // namespace engine

namespace Ruvek {

/// Plays a sound that goes on when its screen is gone.
class MenuPlaySound : public engine::Component {
public:
    static void Describe(engine::Type<MenuPlaySound>& type);

    void Play();

    engine::Ref<engine::SoundClip> clip;
};

}  // namespace Ruvek
