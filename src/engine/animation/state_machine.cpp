/*
 * Turns the text of a state machine into layers that can be played. `Describe` binds the fields as
 * raw text, and `OnLoaded` resolves it afterwards: parameters first, then the base layer, then the
 * others, each through a `LayerReader` of its own. Within a layer all the states are read before
 * any transition, so that names can point forwards. The transitions are then flattened into the
 * `exits` and `tests` of the layer, where each state holds a range. Names become indices on the
 * way, and one that cannot be resolved throws.
 */
#include "engine/animation/state_machine.h"

#include <fmt/core.h>

#include "engine/content/assets.h"
#include "engine/content/reader.h"
#include "engine/content/type.h"

namespace engine {
namespace {

// Flags and numbers share one float: "true" starts at 1, "false" at 0 and "2.5" at 2.5. Any text
// but these words is read as a number.
AnimationParameter ReadParameter(const Data& entry) {
    const std::string& text = entry.AsText();
    if (text == "trigger") return {.name = entry.key, .isTrigger = true};
    if (text == "true" || text == "false") return {.name = entry.key, .initial = text == "true" ? 1.f : 0.f};
    return {.name = entry.key, .initial = entry.AsFloat()};
}

// Good for one layer, because `Read` moves the result out. It refers to the caller's parameters,
// which must outlive it and be complete by then, as blends and conditions look them up.
class LayerReader {
public:
    LayerReader(const List<AnimationParameter>& parameters, float fadeSeconds)
        : parameters(parameters), fadeSeconds(fadeSeconds) {}

    StateMachine::Layer Read(std::string name, const Data& states, const Data* anyState) {
        layer.name = std::move(name);
        for (const Data& entry : states.AsMap()) layer.states.push_back(ReadState(entry));
        if (layer.states.empty()) throw ContentError(states, "a layer needs at least one state");
        // `states.items[i]` is the text of `layer.states[i]`, since the loop above adds one state
        // for each entry in order. Exits need a second pass because their targets may be states
        // further down.
        for (int i = 0; i < layer.states.Count(); ++i) layer.states[i].transitions = ReadExits(states.items[i]);
        if (anyState) layer.anyState = ReadTransitions(*anyState);
        // Comes last, since it copies from both `anyState` and the transitions of the state.
        for (int i = 0; i < layer.states.Count(); ++i) GatherExits(i);
        // `layer` is a member, so without the move it would be copied.
        return std::move(layer);
    }

private:
    using State = StateMachine::State;
    using Transition = StateMachine::Transition;

    // Three forms, told apart by their keys: "blend" with "clips", "clip", or the fields of a clip
    // written straight into the state. In the last two the state gets a single clip at position 0
    // and `blendParameter` stays -1.
    State ReadState(const Data& entry) {
        State state{.name = entry.key};
        if (const Data* blend = entry.Find("blend")) {
            entry.AllowOnly({"blend", "clips", "tag", "speed", "reverse", "behaviours", "go", "then"});
            ReadBlend(*blend, entry.Require("clips"), state);
        } else if (const Data* clip = entry.Find("clip")) {
            entry.AllowOnly({"clip", "tag", "speed", "reverse", "behaviours", "go", "then"});
            state.clips = {{0, ReadClip(*clip)}};
        } else {
            // There is no `AllowOnly` here, because the entry also holds the fields of the clip.
            // `ReadInlineClip` hands the state's own keys to the reader instead, so a new key for
            // states has to be added there as well.
            state.clips = {{0, ReadInlineClip(entry)}};
        }
        reader.ReadIfThere(entry, "tag", state.tag);
        reader.ReadIfThere(entry, "speed", state.speed);
        reader.ReadIfThere(entry, "reverse", state.reverse);
        if (state.speed <= 0) throw ContentError(entry, "a state's speed must be above 0; see \"reverse\"");
        if (const Data* behaviours = entry.Find("behaviours")) state.behaviours = ReadBehaviours(*behaviours);
        return state;
    }

    /// A name is that of an earlier state, whose clip is shared, or else the path of a file.
    Ref<Clip> ReadClip(const Data& data) {
        if (!data.IsScalar()) return ReadInlineClip(data);
        // The state being read is not in `layer.states` yet, so its own name and those of later
        // states are taken as paths. From an earlier blend state, the first clip is shared.
        const int earlier = layer.FindState(data.text);
        return earlier >= 0 ? layer.states[earlier].clips.front().clip : reader.Read<Ref<Clip>>(data);
    }

    // The clip is named after its key. `OnLoaded` has to follow `ReadFields`, so that it finds the
    // fields filled.
    Ref<Clip> ReadInlineClip(const Data& data) {
        const Ref<Clip> clip = Assets::Create<Clip>(data.key);
        reader.ReadFields(data, *clip, {"tag", "speed", "reverse", "behaviours", "go", "then"});
        clip->OnLoaded();
        return clip;
    }

    // The keys of `clips` are the positions: `{0: idle, 1: walk, 2.5: run}` gives three points
    // along the parameter.
    void ReadBlend(const Data& parameter, const Data& clips, State& state) {
        state.blendParameter = FindParameter(parameters, parameter.AsText());
        if (state.blendParameter < 0) {
            throw ContentError(parameter, fmt::format("no parameter is named \"{}\"", parameter.text));
        }
        for (const Data& entry : clips.AsMap()) {
            const float position = ScalarAt(entry, entry.key).AsFloat();
            // Equal positions are refused too, so neighbouring points are never a gap of zero
            // apart.
            if (!state.clips.empty() && position <= state.clips.back().position) {
                throw ContentError(entry, "the positions of a blend must rise");
            }
            state.clips.push_back({position, ReadClip(entry)});
        }
        if (state.clips.empty()) throw ContentError(clips, "a blend needs clips");
    }

    /// A list of class names, or a map from class names to their fields.
    List<Ref<StateBehaviour>> ReadBehaviours(const Data& data) {
        List<Ref<StateBehaviour>> behaviours;
        for (const Data& entry : data.IsMap() ? data.items : data.AsList()) {
            const std::string& name = data.IsMap() ? entry.key : entry.AsText();
            const TypeInfo* type = TypeInfo::Find(name);
            const bool isAsset = type && type->IsAsset() && type->CanCreate();
            // An unknown class and an asset of some other kind both end as null here, so the one
            // check below covers them.
            behaviours.push_back(isAsset ? dynamic_cast<StateBehaviour*>(&Assets::Create(*type, name)) : nullptr);
            if (!behaviours.back()) {
                throw ContentError(entry, fmt::format("\"{}\" is no state behaviour", name));
            }
            // Only the map form carries fields; in a list, each behaviour keeps its defaults.
            if (data.IsMap()) reader.ReadFields(entry, *behaviours.back());
        }
        return behaviours;
    }

    List<Transition> ReadExits(const Data& state) {
        const Data* go = state.Find("go");
        List<Transition> transitions = go ? ReadTransitions(*go) : List<Transition>();
        if (const Data* then = state.Find("then")) {
            // "then" is a transition without a condition that waits for one whole pass. It goes
            // behind those of "go", which are therefore tested first.
            transitions.push_back(
                {.after = 1, .target = RequireState(*then, then->AsText()), .fadeSeconds = fadeSeconds});
        }
        return transitions;
    }

    List<Transition> ReadTransitions(const Data& data) {
        List<Transition> transitions;
        for (const Data& entry : data.AsMap()) transitions.push_back(ReadTransition(entry));
        return transitions;
    }

    // The key is the target. The value is either the condition itself or a map that may hold it
    // under "when"; a map without "when" leaves the condition empty. The layer's fade applies
    // unless "fade" replaces it.
    Transition ReadTransition(const Data& entry) {
        Transition transition{.target = RequireState(entry, entry.key), .fadeSeconds = fadeSeconds};
        if (const Data* when = entry.IsMap() ? entry.Find("when") : &entry) transition.condition = {*when, parameters};
        if (!entry.IsMap()) return transition;

        entry.AllowOnly({"when", "after", "fade", "except"});
        reader.ReadIfThere(entry, "after", transition.after);
        reader.ReadIfThere(entry, "fade", transition.fadeSeconds);
        if (const Data* except = entry.Find("except")) {
            for (const Data& name : except->AsList()) transition.except.push_back(RequireState(name, name.AsText()));
        }
        return transition;
    }

    // Must run once for each state, in turn, so that the exits of a state lie side by side. If
    // state 0 gathers three exits and state 1 two, state 1 gets `firstExit` 3 and `exitCount` 2.
    void GatherExits(int index) {
        State& state = layer.states[index];
        state.firstExit = layer.exits.Count();
        const auto add = [&](const Transition& transition, bool needsTrigger) {
            const List<TransitionCondition::Test>& tests = transition.condition.Tests();
            // `firstTest` is the count before the tests are appended below, which makes it the
            // index of the first of them. A missing `after` becomes minus infinity, which any
            // progress has passed, so no separate flag is needed.
            layer.exits.push_back({.firstTest = layer.tests.Count(),
                                   .testCount = tests.Count(),
                                   .after = transition.after.value_or(-kInfinity),
                                   .needsTrigger = needsTrigger,
                                   .target = transition.target,
                                   .fadeSeconds = transition.fadeSeconds});
            layer.tests.insert(layer.tests.end(), tests.begin(), tests.end());
        };
        // Any-state transitions go in first and so are tested before the state's own. Each state
        // they can leave gets its own copy of the exit and its tests.
        for (const Transition& transition : layer.anyState) {
            // A flag that stays on would otherwise restart its state every frame.
            if (!transition.except.Contains(index)) add(transition, transition.target == index);
        }
        // The state's own transitions need no trigger, even one that leads back to the same state.
        for (const Transition& transition : state.transitions) add(transition, false);
        state.exitCount = layer.exits.Count() - state.firstExit;
    }

    // `where` is only the place that the error is blamed on.
    int RequireState(const Data& where, const std::string& name) const {
        const int index = layer.FindState(name);
        if (index < 0) throw ContentError(where, fmt::format("no state is named \"{}\"", name));
        return index;
    }

    const List<AnimationParameter>& parameters;
    float fadeSeconds;
    Reader reader;
    StateMachine::Layer layer;
};

constexpr std::string_view kBaseLayerName = "Base Layer";

}  // namespace

RUVEK_REGISTER(StateMachine);

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("parameters", &StateMachine::parametersText)
        .Field("fade", &StateMachine::fade)
        .Field("states", &StateMachine::statesText)
        .Field("any", &StateMachine::anyText)
        .Field("layers", &StateMachine::layersText);
}

// Fills `layers` directly instead of going through `OnLoaded`. The machine has no parameters and
// its state no exits, so nothing in it leads away from the clip.
Ref<StateMachine> StateMachine::Playing(Clip& clip) {
    const Ref<StateMachine> machine = Assets::Create<StateMachine>(clip.Name());
    machine->layers = {{.states = {{.clips = {{0, clip}}, .name = clip.Name()}}, .name = std::string(kBaseLayerName)}};
    return machine;
}

int StateMachine::Layer::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// Layers are searched in order, so the base layer wins when two have a state of that name. For a
// blend it gives the clip at the lowest position.
Asset* StateMachine::FindContained(std::string_view name) const {
    for (const Layer& layer : layers) {
        const int state = layer.FindState(name);
        if (state >= 0) return layer.states[state].clips.front().clip.Get();
    }
    return nullptr;
}

void StateMachine::OnLoaded() {
    // Parameters have to be there before the first layer is read, or its blends and conditions
    // could not find them.
    for (const Data& entry : parametersText.data.AsMap()) parameters.push_back(ReadParameter(entry));
    if (statesText.data.IsNull()) throw std::runtime_error("a state machine needs \"states\"");
    layers.push_back(LayerReader(parameters, fade).Read(std::string(kBaseLayerName), statesText.data, &anyText.data));
    for (const Data& entry : layersText.data.AsMap()) {
        entry.AllowOnly({"states", "any"});
        // A fresh reader for each layer keeps names apart: transitions and shared clips reach only
        // states of the same layer, while the parameters and the fade are common to all.
        layers.push_back(LayerReader(parameters, fade).Read(entry.key, entry.Require("states"), entry.Find("any")));
    }
}

}  // namespace engine
