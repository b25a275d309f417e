#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Clip;
}  // namespace engine

namespace Ruvek {

/// A figure, drawn facing left, that walks when something moves its node and otherwise stands and faces the hero.
class MovingNPC : public engine::Component {
public:
    enum class STATE { NONE, IDLE, MOVE };

    static void Describe(engine::Type<MovingNPC>& type);

    STATE state() const { return _state; }
    void SetState(STATE value);

    engine::Ref<engine::Animator> animator;
    /// One is picked by chance; the animator needs a state of its name.
    engine::List<engine::Ref<engine::Clip>> idle;
    engine::List<engine::Ref<engine::Clip>> move;
    float crossfade = 0.2f;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void FadeToOneOf(const engine::List<engine::Ref<engine::Clip>>& clips);
    void Face(float direction);

    STATE _state = STATE::NONE;
    engine::Vec3 localScale;
    engine::Vec3 lastPosition;
};

}  // namespace Ruvek
