#pragma once

#include <limits>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Ruvek {

class CorePlatform;
class WaterAnimator;

/// The boss of Mars. First it sits at its control centre and fires stones at the meters, one at a time in a fixed
/// order that starts somewhere at random; when every meter is broken the centre falls and the lava rises. Then it
/// pushes a cage at the dog, and grows weaker or stronger with the dog's pushing, until it is driven back past
/// `m_BossFailXLimit`.
class MarsBossFight : public engine::Component {
public:
    enum class BossFightStates {
        INIT,
        WAIT_CREATE_STONE,
        CREATE_STONE,
        WAIT_LAUNCH_STONE,
        LAUNCH_STONE,
        CONTROL_CENTER_DESTROYED,
        JUMP,
        FIGHT,
        FIGHT_PUSH,
        FIGHT_BREAK,
        FIGHT_WIN,
        FIGHT_PUSH_LOW,
    };
    using BossEvent = engine::Event<>;

    static void Describe(engine::Type<MarsBossFight>& type);

    /// Changing to the state held already does nothing.
    void setState(BossFightStates state);
    void startFight() { setState(BossFightStates::FIGHT); }
    void onCatch() { setState(BossFightStates::JUMP); }
    void phase2();
    void createStoneCallback();
    void restartStoneCallback();
    /// Fires at the next meter still standing; at none when every one is broken.
    void launchCallback();
    void brokeMeterCallback(int index);
    bool compareIndex(int index) const { return index == m_LastBrokenIndex; }
    void bossFailLaunch();
    void launchEndCallback();
    void endLavaLevel();
    void teleportCharacter();
    void bossPositionOnPlatform();
    void bossPostionOnGround();
    void resetIdle();

    BossFightStates state() const { return m_State; }

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    engine::Ref<engine::Animator> m_BossAnimator;
    engine::Ref<engine::Animator> m_LeaverAnimator;
    engine::Ref<engine::Animator> m_LauncherAnimator;
    engine::Ref<engine::Animator> m_StoneAnimator;
    engine::Ref<engine::Animator> m_MainAnimator;
    engine::List<engine::Ref<engine::Animator>> m_Meters;
    engine::Ref<engine::Animator> m_StairsAnimator;
    engine::Ref<engine::Animator> m_CageAnimator;
    engine::Ref<engine::Animator> m_StarsAnimator;
    engine::Ref<engine::Collider> m_BossCagePushCheckerCollider;
    engine::List<int> m_MettersIndexSequence;
    float m_MainIdleMinTimeSec = 3;
    float m_MainIdleMaxTimeSec = 10;
    /// The first is the main idle's.
    engine::List<float> m_IdleAnimationsLength;
    float m_WaitToCreateStoneTimeSec = 10;
    float m_WaitToLaunchStoneTimeSec = 10;
    engine::Ref<engine::Node> m_Phase2Trigger;
    engine::Ref<engine::Node> m_OriginalHolderObject;
    engine::Ref<engine::Node> m_CatchTrigger;
    engine::Ref<CorePlatform> m_CageRigidbody;
    engine::Ref<CorePlatform> m_BossRigidbody;
    engine::Vec3 m_BossAnimatorGroundRootPosition;
    engine::Vec3 m_BossAnimatorPlatformRootPosition;
    /// Recorded when the break begins, and read by nothing: a break ends at the limit or when the dog lets go.
    float m_BreakTimeSec = 3;
    float m_PushTimeSec = 2.5f;
    float m_CharacterPushToStrBoostTimeSec = 1;
    float m_BossFailXLimit = 4.987854f;
    engine::Ref<WaterAnimator> m_Lava;
    float m_DestroyControlCenterLavaYLevel = 0;
    float m_DestroyControlCenterLavaSpeed = 0.007f;
    float m_FightLavaYLevel = 0;
    float m_FightLavaSpeed = 0.0138f;
    float m_EndLavaYLevel = 0;
    float m_EndLavaSpeed = 0.0264f;
    engine::Ref<engine::Node> m_EndTeleportTarget;
    engine::Ref<engine::Node> m_LaunchPlatformTransform;

    BossEvent onMeterBlocked;
    BossEvent onFirstMeterDestroyed;
    BossEvent onSecondMeterDestroyed;
    BossEvent onThirdMeterDestroyed;
    BossEvent onControlCenterDestroyed;
    BossEvent onBossStartPush;
    BossEvent onBossPushWake;
    BossEvent onBossStartBreak;

private:
    void SetLava(float level, float speed);
    void SetBossMass(float mass);
    bool CharacterPushing() const;
    void UpdateIdle();
    /// Moves on once the boss's animation has entered the state and left it again.
    void AfterAnimation(std::string_view animation, BossFightStates next);

    int m_LastIdleIndex = 1;
    float m_MainIdleEndTime = 0;
    float m_AlternativeIdleEndTime = 0;
    float m_WaitEndTime = 0;
    int m_MetterIndex = 0;
    int m_LastBrokenIndex = -1;
    engine::Ref<engine::Node> m_OriginalCharacterParent;
    float m_NewLavaYPosition = 0;
    /// Not a number while the lava rests.
    float m_LavaSpeed = std::numeric_limits<float>::quiet_NaN();
    int m_BrokenMetersCount = 0;
    float m_CharacterPushTime = 0;
    engine::List<int> m_Sequence;
    BossFightStates m_State = BossFightStates::INIT;
    bool m_WasAnimationStarted = false;
    bool m_WasCharacterPushing = false;
};

}  // namespace Ruvek
