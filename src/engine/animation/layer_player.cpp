/*
 * Moves one layer's playheads on frame by frame and lays their clips over a pose. The constructor
 * copies what a frame needs out of the machine into plans and points; `Bind` then adds what the
 * rig knows of each clip, so it comes before the first `Advance`. `Advance` gives the behaviours
 * any notice still owed, moves the progress, makes clip calls and tests the exits, and `Sample`
 * turns the playheads into a pose. Entering a state only raises `mustTell`, which `TellBehaviours`
 * settles later. `sole` mirrors the state on top when that has a single clip, and has to be remade
 * whenever that state changes.
 */
#include "engine/animation/layer_player.h"

#include <utility>

#include "engine/animation/animator.h"

namespace engine {

// The layer needs at least one state, since the closing `Reset` enters state 0 and reads its plan;
// the plans are filled before it for the same reason.
LayerPlayer::LayerPlayer(const StateMachine::Layer& layer, Animator& animator, List<float>& parameters)
    : animator(animator),
      plans(std::make_unique<Plan[]>(layer.states.size())),
      stateCount(layer.states.Count()),
      tests(layer.tests),
      parameters(parameters),
      layer(layer) {
    const std::span<const StateMachine::Exit> exits(layer.exits);
    for (int i = 0; i < stateCount; ++i) {
        const StateMachine::State& state = layer.states[i];
        Plan& plan = plans[i] = Plan{.pointCount = state.clips.Count(),
                                     .blendParameter = state.blendParameter,
                                     .speed = state.speed,
                                     .reverse = state.reverse,
                                     .exits = exits.subspan(state.firstExit, state.exitCount)};
        // An index rather than a span, since `points` may move as later states add to it.
        plan.firstPoint = points.Count();
        for (const StateMachine::BlendPoint& point : state.clips) {
            const Point read{point.position, point.clip->Length()};
            if (plan.pointCount == 1) {
                plan.only = read;
            } else {
                points.push_back(read);
            }
        }
        // Cloned for each player, so that animators on the same machine do not share behaviour
        // instances.
        auto& copies = behaviours.emplace_back();
        for (const Ref<StateBehaviour>& original : state.behaviours) copies.push_back(Clone(original));
    }
    Reset();
}

void LayerPlayer::Bind(Node& root, Rig& rig) {
    for (int i = 0; i < stateCount; ++i) {
        const std::span<Point> bound = PointsOf(plans[i]);
        for (std::size_t j = 0; j < bound.size(); ++j) {
            bound[j].clip = rig.Bind(root, *layer.states[i].clips[j].clip);
            bound[j].calls = rig.MakesCalls(bound[j].clip);
            bound[j].loop = rig.Loops(bound[j].clip);
            bound[j].constant = rig.IsConstant(bound[j].clip);
        }
    }
    // The constructor has already entered a state, so `sole` was made while the clip's index was
    // still -1.
    if (!playing.IsEmpty()) sole = SoleOf(CurrentIndex());
}

LayerPlayer::Sole LayerPlayer::SoleOf(int state) const {
    const Plan& plan = plans[state];
    // A blend yields state -1, which matches no playhead, so whoever compares with `sole.state`
    // falls through to the plans.
    if (plan.pointCount != 1) return {};
    const Point& point = plan.only;
    return {state, LengthOf(state), point.clip, point.calls, point.loop, point.constant, plan.reverse};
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
    // Blended clips share one progress, so a pass lasts the weighted mean of their lengths: 1 s
    // and 2 s with 0.25 on the second, at speed 2, give 1.25 / 2 = 0.625 s.
    return Lerp(mixture.heavier.length, mixture.lighter.length, mixture.lighterWeight) / plan.speed;
}

LayerPlayer::Mixture LayerPlayer::MixtureOf(const Plan& plan) const {
    // A single clip is the whole mixture wherever the parameter lies, which is then not read.
    const float position = plan.blendParameter < 0 || plan.pointCount == 1 ? 0 : parameters[plan.blendParameter];
    const std::span<const Point> clips = PointsOf(plan);
    // Finds the two points around the position, which relies on points in rising order. With
    // points at 0, 1 and 3, a position of 2.5 moves `low` to 1 and lies 0.75 of the way from 1 to
    // 3; as that is over a half, the point at 3 is the heavier and the one at 1 keeps 0.25.
    int low = 0;
    while (low + 2 < plan.pointCount && position > clips[low + 1].position) ++low;
    const Point& from = clips[low];
    const Point& to = clips[std::min(low + 1, plan.pointCount - 1)];
    const float weight = InverseLerp(from.position, to.position, position);
    return weight > 0.5f ? Mixture{to, from, 1 - weight} : Mixture{from, to, weight};
}

// Sends no notice itself, so a behaviour or a clip's call can enter a state from within its own
// notice without nesting another.
void LayerPlayer::Enter(int state, float progress, float fadeSeconds) {
    playing.Push(state, progress, fadeSeconds);
    sole = SoleOf(state);
    mustTell = true;
}

void LayerPlayer::Reset() {
    // With no state told, none hears that it was left. The first state still hears that it began,
    // at the next `Advance` with a live animator.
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
            // Asked again before each behaviour, as the one before it may have destroyed the
            // animator.
            if (animator.IsAlive())
                Guarded(&animator, [&] { (*behaviour.*notice)(animator, InfoOf(state, progress)); });
        }
    };
    // `told` is cleared before the notices go out, so a notice that leads back here, as through
    // `Stop`, does not tell the state twice that it was left.
    tell(std::exchange(told, -1), toldProgress, &StateBehaviour::OnLeft);
    if (!animator.IsLive()) {
        // The beginning stays owed while something plays, and goes out once the animator is live.
        mustTell = !playing.IsEmpty();
        return;
    }
    // A behaviour that was left may have chosen the next state itself.
    mustTell = false;
    told = CurrentIndex();
    toldProgress = Current().progress;
    // An `Enter` made by one of these raises `mustTell` again and waits for a later call, so two
    // behaviours that keep sending to each other's states cannot loop here.
    tell(told, toldProgress, &StateBehaviour::OnEntered);
}

void LayerPlayer::Advance(float seconds, const Rig& rig, unsigned& parameterChanges) {
    TellBehaviours();
    // If a notice has just entered yet another state, this frame's seconds are not spent on it
    // before its behaviours have been told.
    if (playing.IsEmpty() || mustTell) return;

    const float before = playing.Top().progress;
    playing.Advance(seconds, [&](int state) { return state == sole.state ? sole.length : LengthOf(state); });
    toldProgress = playing.Top().progress;
    // Calls come from the state on top alone, and in a blend from its heavier clip alone, so that
    // clips playing side by side do not both make theirs.
    if (const int current = CurrentIndex(); current == sole.state) {
        if (sole.calls) rig.MakeCalls(sole.clip, before, toldProgress, sole.reverse, animator);
    } else if (const Point& heavier = MixtureOf(plans[current]).heavier; heavier.calls) {
        rig.MakeCalls(heavier.clip, before, toldProgress, plans[current].reverse, animator);
    }

    // A clip's call may have stopped the layer or entered a state; that choice stands, and no exit
    // is tested over it.
    if (!playing.IsEmpty() && !mustTell) TakeTransition(CurrentIndex(), parameterChanges);
    // Telling nothing needs nothing of the animator.
    if (mustTell && animator.IsLive()) TellBehaviours();
}

void LayerPlayer::TakeTransition(int state, unsigned& parameterChanges) {
    const float progress = playing.Top().progress;
    // Fewer exits are open to a test than at the last, with the same parameters, while no exit time was passed.
    if (state == testedState && parameterChanges == testedChanges && progress < testedUntil) return;
    // With exits after 0.5 and 0.8 and a progress of 0.6, the first is tested and the second only
    // sets `ahead` to 0.8. If the first fails, frames below 0.8 return early until a parameter
    // changes.
    float ahead = kInfinity;
    // The first exit that is due and passes its tests wins, so the order of the exits is their
    // priority.
    for (const StateMachine::Exit& exit : plans[state].exits) {
        if (progress < exit.after) {
            ahead = std::min(ahead, exit.after);
            continue;
        }
        if (!TransitionCondition::Take(tests.subspan(exit.firstTest, exit.testCount), parameters, exit.needsTrigger)) {
            continue;
        }
        // It may have used up a trigger that another layer tests.
        ++parameterChanges;
        testedState = -1;
        Enter(exit.target, 0, exit.fadeSeconds);
        return;
    }
    testedState = state;
    testedChanges = parameterChanges;
    testedUntil = ahead;
}

void LayerPlayer::Reserve(std::size_t fields) {
    heavierPose.reserve(fields);
    playing.Reserve(fields);
}

int LayerPlayer::SoleClip(bool& still) const {
    if (playing.IsEmpty() || playing.IsFading()) return -1;
    const FadeStack::Playhead& top = playing.Top();
    // The state, not only the clip, must be the same at the end: another may play the clip in reverse.
    const auto settle = [&](int clip, bool loop, bool constant) {
        // On the frame in which a clip reaches its end it is not still yet, as the last sample
        // laid an earlier pose. `heldAtEnd` vouches for it from the next frame on.
        still &= constant || (!loop && top.progress >= 1 && heldAtEnd == top.index);
        return clip;
    };
    if (top.index == sole.state) return settle(sole.clip, sole.loop, sole.constant);
    const Mixture mixture = MixtureOf(plans[top.index]);
    if (mixture.lighterWeight != 0) return -1;
    return settle(mixture.heavier.clip, mixture.heavier.loop, mixture.heavier.constant);
}

bool LayerPlayer::Sample(Rig& rig, RigPose& pose) {
    bool blended = false;
    const bool faded = playing.Mix(pose, [&](const FadeStack::Playhead& playhead, RigPose& target) {
        if (playhead.index == sole.state) return rig.Sample(sole.clip, playhead.progress, sole.reverse, target);
        const Plan& plan = plans[playhead.index];
        const Mixture mixture = MixtureOf(plan);
        if (mixture.lighterWeight == 0)
            return rig.Sample(mixture.heavier.clip, playhead.progress, plan.reverse, target);
        // Both clips start from the same pose, so that their relative tracks add to the same base
        // and not to each other's result.
        heavierPose = target;
        rig.Sample(mixture.lighter.clip, playhead.progress, plan.reverse, target);
        rig.Sample(mixture.heavier.clip, playhead.progress, plan.reverse, heavierPose);
        BlendInto(target, heavierPose, 1 - mixture.lighterWeight);
        blended = true;
    });
    // This may also note a looping clip that is past its first pass; `SoleClip` rules that out by
    // the loop flag.
    const bool atEnd = !faded && !blended && !playing.IsEmpty() && playing.Top().progress >= 1;
    heldAtEnd = atEnd ? playing.Top().index : -1;
    return faded || blended;
}

}  // namespace engine
