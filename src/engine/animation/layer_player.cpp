#include "engine/animation/layer_player.h"

#include <utility>

#include "engine/animation/animator.h"

namespace engine {

LayerPlayer::LayerPlayer(const StateMachine::Layer& layer, Animator& animator, List<float>& parameters)
    : layer(layer), animator(animator), parameters(parameters) {
    for (const StateMachine::State& state : layer.states) {
        auto& copies = behaviours.emplace_back();
        for (const Ref<StateBehaviour>& original : state.behaviours) copies.push_back(Clone(original));
    }
    Reset();
}

StateInfo LayerPlayer::Current() const {
    return playing.IsEmpty() ? StateInfo() : InfoOf(playing.Top().index, playing.Top().progress);
}

StateInfo LayerPlayer::InfoOf(int state, float progress) const {
    return {layer.states[state].name, layer.states[state].tag, LengthOf(state), progress};
}

float LayerPlayer::LengthOf(int state) const {
    const Mixture mixture = MixtureOf(layer.states[state]);
    return Lerp(mixture.heavier.Length(), mixture.lighter.Length(), mixture.lighterWeight) / layer.states[state].speed;
}

LayerPlayer::Mixture LayerPlayer::MixtureOf(const StateMachine::State& state) const {
    const float position = state.blendParameter < 0 ? 0 : parameters[state.blendParameter];
    int low = 0;
    while (low + 2 < state.clips.Count() && position > state.clips[low + 1].position) ++low;
    const StateMachine::BlendPoint& from = state.clips[low];
    const StateMachine::BlendPoint& to = state.clips[std::min(low + 1, state.clips.Count() - 1)];
    const float weight = InverseLerp(from.position, to.position, position);
    return weight > 0.5f ? Mixture{*to.clip, *from.clip, 1 - weight} : Mixture{*from.clip, *to.clip, weight};
}

void LayerPlayer::Enter(int state, float progress, float fadeSeconds) {
    playing.Push(state, progress, fadeSeconds);
    mustTell = true;
}

void LayerPlayer::Reset() {
    told = -1;
    Enter(0, 0, 0);
}

void LayerPlayer::Stop() {
    playing.Clear();
    mustTell = true;
    TellBehaviours();
}

void LayerPlayer::DestroyBehaviours() {
    for (const auto& ofState : behaviours) {
        for (const Ref<StateBehaviour>& behaviour : ofState) Destroy(behaviour);
    }
}

void LayerPlayer::TellBehaviours() {
    if (!std::exchange(mustTell, false)) return;
    const auto tell = [&](int state, float progress, auto notice) {
        if (state < 0) return;
        for (const Ref<StateBehaviour>& behaviour : behaviours[state]) {
            if (animator.IsAlive())
                Guarded(&animator, [&] { (*behaviour.*notice)(animator, InfoOf(state, progress)); });
        }
    };
    tell(std::exchange(told, -1), toldProgress, &StateBehaviour::OnLeft);
    if (!animator.IsLive()) {
        mustTell = !playing.IsEmpty();
        return;
    }
    // A behaviour that was left may have chosen the next state itself.
    mustTell = false;
    told = CurrentIndex();
    toldProgress = Current().progress;
    tell(told, toldProgress, &StateBehaviour::OnEntered);
}

void LayerPlayer::Advance(float seconds, const Rig& rig) {
    TellBehaviours();
    if (playing.IsEmpty() || mustTell) return;

    const float before = playing.Top().progress;
    playing.Advance(seconds, [&](int state) { return LengthOf(state); });
    toldProgress = playing.Top().progress;
    const StateMachine::State& state = layer.states[CurrentIndex()];
    rig.MakeCalls(MixtureOf(state).heavier, before, toldProgress, state.reverse, animator);

    if (!playing.IsEmpty() && !mustTell) TakeTransition();
    if (animator.IsLive()) TellBehaviours();
}

void LayerPlayer::TakeTransition() {
    const int current = CurrentIndex();
    const auto take = [&](const StateMachine::Transition& transition, bool needsTrigger) {
        if (transition.except.Contains(current)) return false;
        if (transition.after && playing.Top().progress < *transition.after) return false;
        if (!transition.condition.Take(parameters, needsTrigger)) return false;
        Enter(transition.target, 0, transition.fadeSeconds);
        return true;
    };
    for (const StateMachine::Transition& transition : layer.anyState) {
        // A flag that stays on would otherwise restart its state every frame.
        if (take(transition, transition.target == current)) return;
    }
    for (const StateMachine::Transition& transition : layer.states[current].transitions) {
        if (take(transition, false)) return;
    }
}

void LayerPlayer::Reserve(std::size_t fields) {
    heavierPose.reserve(fields);
    playing.Reserve(fields);
}

bool LayerPlayer::Sample(const Rig& rig, RigPose& pose) {
    bool blended = false;
    const bool faded = playing.Mix(pose, [&](const FadeStack::Playhead& playhead, RigPose& target) {
        const StateMachine::State& state = layer.states[playhead.index];
        const Mixture mixture = MixtureOf(state);
        if (mixture.lighterWeight == 0) return rig.Sample(mixture.heavier, playhead.progress, state.reverse, target);
        heavierPose = target;
        rig.Sample(mixture.lighter, playhead.progress, state.reverse, target);
        rig.Sample(mixture.heavier, playhead.progress, state.reverse, heavierPose);
        BlendInto(target, heavierPose, 1 - mixture.lighterWeight);
        blended = true;
    });
    return faded || blended;
}

}  // namespace engine
