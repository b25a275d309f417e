#pragma once

#include <memory>
#include <span>

#include "engine/animation/fade_stack.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// One layer of a state machine as one animator plays it. It begins a line, in which a frame that only plays on finds
/// all that it reads of it.
class alignas(64) LayerPlayer {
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

    /// Moves on, makes the clip's calls, and takes at most one transition. `parameterChanges` counts the changes to
    /// the parameters, which the layers share, so that a layer can tell that its tests would come out as before.
    void Advance(float seconds, const Rig& rig, unsigned& parameterChanges);
    /// The one clip that `Sample` lays over the pose unmixed, or -1 when it fades, blends or plays nothing. `still` is
    /// cleared unless the clip would lay what it laid at the last `Sample`.
    int SoleClip(bool& still) const;
    /// Says whether it blended poses.
    bool Sample(Rig& rig, RigPose& pose);
    /// Binds the clips of every state, before the first advance.
    void Bind(Node& root, Rig& rig);
    /// For poses of so many fields, before the first is sampled.
    void Reserve(std::size_t fields);

private:
    /// A clip of a state.
    struct Point {
        float position = 0;
        /// The clip's seconds, fixed once it is loaded.
        float length = 1;
        /// In the rig, once bound.
        int clip = -1;
        /// Whether the clip makes calls; most make none, and a frame then reads nothing of them.
        bool calls = false;
        bool loop = false;
        /// Whether it gives one pose throughout.
        bool constant = false;
    };
    /// What a frame reads of a state, gathered from the machine and its clips, which are fixed once loaded. One line
    /// each, since a frame reads that of its state.
    struct alignas(64) Plan {
        /// The clip of a state that has one, kept in place so that reading it costs no other line.
        Point only;
        /// Those of a blend, among `points`.
        int firstPoint = 0;
        int pointCount = 1;
        int blendParameter = -1;
        float speed = 1;
        bool reverse = false;
        std::span<const StateMachine::Exit> exits;
    };
    /// The two clips of a state that its blend parameter lies between.
    struct Mixture {
        const Point& heavier;
        const Point& lighter;
        float lighterWeight;
    };

    std::span<Point> PointsOf(Plan& plan);
    std::span<const Point> PointsOf(const Plan& plan) const;
    Mixture MixtureOf(const Plan& plan) const;
    StateInfo InfoOf(int state, float progress) const;
    void TellBehaviours();
    void TakeTransition(int state, unsigned& parameterChanges);

    /// What a frame reads of the state on top when it plays a single clip, all fixed once the clip is bound: such a
    /// frame then reads nothing of the plans.
    struct Sole {
        /// -1 when the state on top blends clips.
        int state = -1;
        /// `LengthOf` the state.
        float length = 1;
        int clip = -1;
        bool calls = false;
        bool loop = false;
        bool constant = false;
        bool reverse = false;
    };

    Sole SoleOf(int state) const;

    // What every frame reads comes first, in one line.

    /// How far the state whose behaviours were last told that it began has come.
    float toldProgress = 0;
    /// The state whose exits were last tested and found closed, the parameters' changes then, and the least exit
    /// time that still lay ahead: until one of them moves, the tests would fail again.
    int testedState = -1;
    unsigned testedChanges = 0;
    float testedUntil = 0;
    /// The state whose clip was last sampled unmixed at its end, which it holds as it does not loop, or -1.
    int heldAtEnd = -1;
    /// Made again whenever a state is entered or the clips are bound.
    Sole sole;
    bool mustTell = false;
    FadeStack playing;

    Animator& animator;
    /// By state; a plain array, one line a state.
    std::unique_ptr<Plan[]> plans;
    /// The state whose behaviours were last told that it began, or -1.
    int told = -1;
    int stateCount = 0;
    /// Of the blends.
    List<Point> points;
    /// The tests of the layer's transitions.
    std::span<const TransitionCondition::Test> tests;
    List<float>& parameters;
    RigPose heavierPose;
    const StateMachine::Layer& layer;
    /// By state.
    List<List<Ref<StateBehaviour>>> behaviours;
};

}  // namespace engine
