#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/animation/condition.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/asset_container.h"
#include "engine/math/scalar.h"

namespace engine {

/// States that play clips and the transitions between them, shared by the animators that run it. The forms are in
/// docs/content/animation.md.
class StateMachine : public Asset, public AssetContainer {
public:
    struct Transition {
        // In the order in which they are tested.

        /// The states that an any-state transition does not leave.
        List<int> except;
        /// The passes that must have been played first.
        std::optional<float> after;
        TransitionCondition condition;
        int target = 0;
        float fadeSeconds = 0;
    };

    /// A transition as a frame tests it in one state: an any-state one that the state is not excepted from, or one
    /// of the state's own.
    struct Exit {
        /// Among the layer's `tests`.
        int firstTest = 0;
        int testCount = 0;
        /// The passes that must have been played first.
        float after = -kInfinity;
        /// Only a trigger restarts the state that is already playing.
        bool needsTrigger = false;
        int target = 0;
        float fadeSeconds = 0;
    };

    struct BlendPoint {
        float position = 0;
        Ref<Clip> clip;
    };

    struct State {
        /// One clip, or the clips of a blend by rising position.
        List<BlendPoint> clips;
        int blendParameter = -1;
        float speed = 1;
        bool reverse = false;
        List<Transition> transitions;
        /// Among the layer's `exits`.
        int firstExit = 0;
        int exitCount = 0;
        std::string name;
        std::string tag;
        List<Ref<StateBehaviour>> behaviours;
    };

    struct Layer {
        /// The index of the state of that name, or -1.
        int FindState(std::string_view stateName) const;

        /// It begins in the first.
        List<State> states;
        List<Transition> anyState;
        std::string name;
        /// The transitions of each state in the order in which they are tested, and the tests of their conditions,
        /// so that what a frame tests lies in two short blocks.
        List<Exit> exits;
        List<TransitionCondition::Test> tests;
    };

    static void Describe(Type<StateMachine>& type);
    /// A machine whose only state plays `clip`.
    static Ref<StateMachine> Playing(Clip& clip);

    const List<AnimationParameter>& Parameters() const { return parameters; }
    const List<Layer>& Layers() const { return layers; }

    /// The clip of the state of that name.
    Asset* FindContained(std::string_view name) const override;
    void OnLoaded() override;

private:
    /// States name each other and the parameters in any order, so the text is kept until all of it is there.
    struct Text {
        void Read(const Data& source, Reader&) { data = source; }
        Data data;
    };

    Text parametersText, statesText, anyText, layersText;
    float fade = 0.1f;
    List<AnimationParameter> parameters;
    List<Layer> layers;
};

}  // namespace engine
