#pragma once

#include "engine/animation/fade_stack.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// One layer of a state machine as one animator plays it.
class LayerPlayer {
public:
    /// All of these outlive it: they belong to the animator and its machine.
    LayerPlayer(const StateMachine::Layer& layer, Animator& animator, List<float>& parameters);

    const StateMachine::Layer& Layer() const { return layer; }
    /// -1 when stopped.
    int CurrentIndex() const { return playing.IsEmpty() ? -1 : playing.Top().index; }
    StateInfo Current() const;
    float LengthOf(int state) const;

    void Enter(int state, float progress, float fadeSeconds);
    /// Back to the first state, without a word to the behaviours.
    void Reset();
    void Stop();
    void DestroyBehaviours();

    /// Moves on, makes the clip's calls, and takes at most one transition.
    void Advance(float seconds, const Rig& rig);
    /// Says whether it blended poses.
    bool Sample(const Rig& rig, RigPose& pose);
    /// For poses of so many fields, before the first is sampled.
    void Reserve(std::size_t fields);

private:
    /// The two clips of a state that its blend parameter lies between.
    struct Mixture {
        const Clip& heavier;
        const Clip& lighter;
        float lighterWeight;
    };

    Mixture MixtureOf(const StateMachine::State& state) const;
    StateInfo InfoOf(int state, float progress) const;
    void TellBehaviours();
    void TakeTransition();

    // What every frame reads comes first.
    const StateMachine::Layer& layer;
    Animator& animator;
    List<float>& parameters;
    /// The state whose behaviours were last told that it began, or -1, and how far it has come.
    int told = -1;
    float toldProgress = 0;
    bool mustTell = false;
    FadeStack playing;
    RigPose heavierPose;
    /// By state.
    List<List<Ref<StateBehaviour>>> behaviours;
};

}  // namespace engine
