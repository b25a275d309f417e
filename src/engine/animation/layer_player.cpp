#include "engine/animation/layer_player.h"

#include <utility>

#include "engine/animation/animator.h"

namespace engine {

LayerPlayer::LayerPlayer(const StateMachine::Layer& layer, Animator& animator, List<float>& parameters)
    : tests(layer.tests), animator(animator), parameters(parameters), layer(layer) {
    const std::span<const StateMachine::Exit> exits(layer.exits);
    for (const StateMachine::State& state : layer.states) {
        Plan& plan = plans.emplace_back(Plan{.pointCount = state.clips.Count(),
                                             .blendParameter = state.blendParameter,
                                             .speed = state.speed,
                                             .reverse = state.reverse,
                                             .exits = exits.subspan(state.firstExit, state.exitCount)});
        plan.firstPoint = points.Count();
        for (const StateMachine::BlendPoint& point : state.clips) {
            const Point read{point.position, point.clip->Length()};
            if (plan.pointCount == 1) {
                plan.only = read;
            } else {
                points.push_back(read);
            }
        }
        auto& copies = behaviours.emplace_back();
        for (const Ref<StateBehaviour>& original : state.behaviours) copies.push_back(Clone(original));
    }
    Reset();
}

void LayerPlayer::Bind(Node& root, Rig& rig) {
    for (int i = 0; i < plans.Count(); ++i) {
        const std::span<Point> bound = PointsOf(plans[i]);
        for (std::size_t j = 0; j < bound.size(); ++j) bound[j].clip = rig.Bind(root, *layer.states[i].clips[j].clip);
    }
}

std::span<LayerPlayer::Point> LayerPlayer::PointsOf(Plan& plan) {
    if (plan.pointCount == 1) return {&plan.only, 1};
    return std::span(points).subspan(plan.firstPoint, plan.pointCount);
}

std::span<const LayerPlayer::Point> LayerPlayer::PointsOf(const Plan& plan) const {
    if (plan.pointCount == 1) return {&plan.only, 1};
    return std::span(points).subspan(plan.firstPoint, plan.pointCount);
}

StateInfo LayerPlayer::Current() const {
    return playing.IsEmpty() ? StateInfo() : InfoOf(playing.Top().index, playing.Top().progress);
}

StateInfo LayerPlayer::InfoOf(int state, float progress) const {
    return {layer.states[state].name, layer.states[state].tag, LengthOf(state), progress};
}

float LayerPlayer::LengthOf(int state) const {
    const Plan& plan = plans[state];
    const Mixture mixture = MixtureOf(plan);
    return Lerp(mixture.heavier.length, mixture.lighter.length, mixture.lighterWeight) / plan.speed;
}

LayerPlayer::Mixture LayerPlayer::MixtureOf(const Plan& plan) const {
    const float position = plan.blendParameter < 0 ? 0 : parameters[plan.blendParameter];
    const std::span<const Point> clips = PointsOf(plan);
    int low = 0;
    while (low + 2 < plan.pointCount && position > clips[low + 1].position) ++low;
    const Point& from = clips[low];
    const Point& to = clips[std::min(low + 1, plan.pointCount - 1)];
    const float weight = InverseLerp(from.position, to.position, position);
    return weight > 0.5f ? Mixture{to, from, 1 - weight} : Mixture{from, to, weight};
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
    const Plan& plan = plans[CurrentIndex()];
    rig.MakeCalls(MixtureOf(plan).heavier.clip, before, toldProgress, plan.reverse, animator);

    if (!playing.IsEmpty() && !mustTell) TakeTransition(plans[CurrentIndex()]);
    if (animator.IsLive()) TellBehaviours();
}

void LayerPlayer::TakeTransition(const Plan& plan) {
    const float progress = playing.Top().progress;
    for (const StateMachine::Exit& exit : plan.exits) {
        if (progress < exit.after) continue;
        if (!TransitionCondition::Take(tests.subspan(exit.firstTest, exit.testCount), parameters, exit.needsTrigger)) {
            continue;
        }
        Enter(exit.target, 0, exit.fadeSeconds);
        return;
    }
}

void LayerPlayer::Reserve(std::size_t fields) {
    heavierPose.reserve(fields);
    playing.Reserve(fields);
}

bool LayerPlayer::Sample(const Rig& rig, RigPose& pose) {
    bool blended = false;
    const bool faded = playing.Mix(pose, [&](const FadeStack::Playhead& playhead, RigPose& target) {
        const Plan& plan = plans[playhead.index];
        const Mixture mixture = MixtureOf(plan);
        if (mixture.lighterWeight == 0)
            return rig.Sample(mixture.heavier.clip, playhead.progress, plan.reverse, target);
        heavierPose = target;
        rig.Sample(mixture.lighter.clip, playhead.progress, plan.reverse, target);
        rig.Sample(mixture.heavier.clip, playhead.progress, plan.reverse, heavierPose);
        BlendInto(target, heavierPose, 1 - mixture.lighterWeight);
        blended = true;
    });
    return faded || blended;
}

}  // namespace engine
