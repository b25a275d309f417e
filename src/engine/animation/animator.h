#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/animation_driver.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

class Clip;
class StateMachine;

/// Runs a state machine on its subtree. Deactivating its node puts the parameters and states back to their beginning,
/// after every `OnDisable`. A parameter that the machine lacks is a warning, a state that it lacks an error.
///
/// A change of state shows in `CurrentState` at once; behaviours hear of it when the animator next advances.
class Animator : public AnimationDriver {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    void SetFlag(std::string_view parameter, bool on);
    bool Flag(std::string_view parameter);
    /// For whole numbers too.
    void SetNumber(std::string_view parameter, float value);
    float Number(std::string_view parameter);
    /// Sets a trigger, which stays set until a transition uses it up or `Unfire` takes it back.
    void Fire(std::string_view trigger);
    void Unfire(std::string_view trigger);

    // These look for the state in each layer in turn. Without a progress (0 to 1), a state that is already current
    // goes on undisturbed.

    void Play(std::string_view state);
    void PlayFrom(std::string_view state, float progress);
    void FadeTo(std::string_view state, float seconds);
    void FadeToFrom(std::string_view state, float seconds, float progress);
    /// The fade lasts `fraction` of the length of `state`.
    void FadeByFraction(std::string_view state, float fraction);
    /// Plays the first layer's current state again from `progress`.
    void Seek(float progress);
    /// Leaves the current states, telling their behaviours inside this call, and holds the pose until a state is
    /// played.
    void Stop();

    /// During a cross-fade it is the state being faded to.
    StateInfo CurrentState(int layer = 0);
    /// The first layer is "Base Layer". -1 when there is none of that name.
    int LayerIndex(std::string_view name);

    void CheckContent() override;
    void OnDeactivated() override;
    void OnDestroy() override;

private:
    class Run;

    void Advance(float seconds) override;
    Run& Running();

    /// Next to what the driver reads each frame, as every frame reads it too.
    std::unique_ptr<Run> run;

public:
    /// Fixed once the animator has been used.
    Ref<StateMachine> machine;
    /// In place of a machine, for an animator that only ever plays this.
    Ref<Clip> clip;
};

}  // namespace engine
