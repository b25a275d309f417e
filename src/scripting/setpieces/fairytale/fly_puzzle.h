#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Ruvek {

class MovingObject;

/// Flies that leave an opened container along their paths, and drop when a gong sounds.
class FlyPuzzle : public engine::Component {
public:
    static void Describe(engine::Type<FlyPuzzle>& type);

    void openLeft();
    /// Starts the flies in play, if the container is open.
    void tryStartFly();
    /// Also shuts the container.
    void gong();
    void removeFly(engine::Ref<MovingObject> fly) { m_FlyesList.Remove(fly); }
    void addFly(engine::Ref<MovingObject> fly);

    void OnWake() override;

    engine::Ref<engine::Animator> m_LeftContainer;
    /// Each also has a body and a collider.
    engine::List<engine::Ref<MovingObject>> m_Flyes;
    /// Those in play.
    engine::List<engine::Ref<MovingObject>> m_FlyesList;
    bool m_LeftOpened = false;
    engine::Event<> onGong;

private:
    void SetOpen(bool open);
};

}  // namespace Ruvek
