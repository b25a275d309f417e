#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Ruvek {

/// A machine whose four switches set how loud the dog's bark comes out, and the bear that guards the way: a bark that
/// is too weak makes it laugh or shove the dog back, the loudest one finishes it.
class MarsSoundPuzzle : public engine::Component {
public:
    static void Describe(engine::Type<MarsSoundPuzzle>& type);

    void pushButton(int index);
    void bark();
    /// 0 to 4, from the switches.
    int getSoundLevel() const;
    /// Takes control from the dog, and shows the bear's attack under the letterbox.
    void bearAttack();
    void bearProcessAttack();
    void pushCharacter() { m_PushCharacter = true; }
    void bearLaugh();
    void bearKill();
    void resetBearIdle();

    void OnWake() override { resetBearIdle(); }
    void OnFrame() override;

    engine::Ref<engine::Animator> m_BearAnimator;
    engine::Ref<engine::Animator> m_MachineAnimator;
    engine::List<engine::Ref<engine::Animator>> m_Buttons{4};
    /// The dog is shoved back to this x.
    engine::Ref<engine::Node> m_BearPushTargetPosition;
    engine::Ref<engine::Node> m_RoadBlocker;
    engine::List<std::string> m_SoundLevelAnimationTriggerName{"tiny", "small", "medium", "big", "masive"};
    float m_BearIdleMinTimeSec = 3;
    float m_BearIdleMaxTimeSec = 10;
    /// The first is the main idle's.
    engine::List<float> m_BearAnimationsLength;
    bool m_PushCharacter = false;
    engine::List<bool> m_CurrentSettings{false, false, false, false};

private:
    int m_LastBearIdleIndex = 1;
    float m_BearIdleEndTime = 0;
    float m_AlternativeBearIdleEndTime = 0;
};

}  // namespace Ruvek
