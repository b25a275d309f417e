#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/base/log.h"
#include "engine/content/type.h"

namespace engine {

/// The animator's own state of its machine. It is made on first use, which may come before the animator wakes. It
/// begins a line, so that what a frame reads of it lies in as few as can hold it.
class alignas(64) Animator::Run {
public:
    Run(Animator& animator, Ref<StateMachine> shared) : animator(animator), machine(shared) {
        if (!machine) return;
        layers.reserve(machine->Layers().size());
        for (const StateMachine::Layer& layer : machine->Layers()) layers.emplace_back(layer, animator, parameters);
        Reset();
    }

    void Reset() {
        if (!machine) return;
        parameters.clear();
        for (const AnimationParameter& parameter : machine->Parameters()) parameters.push_back(parameter.initial);
        ++parameterChanges;
        for (LayerPlayer& layer : layers) layer.Reset();
    }

    float Parameter(std::string_view name) {
        const int index = Find(name);
        return index >= 0 ? parameters[index] : 0;
    }

    void SetParameter(std::string_view name, float value) {
        const int index = Find(name);
        if (index < 0) return;
        // Most callers set the same value frame after frame, which must not set the layers testing again.
        if (parameters[index] != value) ++parameterChanges;
        parameters[index] = value;
    }

    /// `fadeSeconds` is given the state's length.
    void Enter(std::string_view name, std::optional<float> progress, FunctionRef<float(float)> fadeSeconds) {
        for (LayerPlayer& layer : layers) {
            const int state = layer.Layer().FindState(name);
            if (state < 0) continue;
            if (progress || state != layer.CurrentIndex()) {
                layer.Enter(state, progress.value_or(0), fadeSeconds(layer.LengthOf(state)));
            }
            return;
        }
        Log::Error("{}: no state is named \"{}\"", animator.Label(), name);
    }

    void Bind() {
        bound = true;
        for (LayerPlayer& layer : layers) layer.Bind(animator.GetNode(), rig);
        for (LayerPlayer& layer : layers) layer.Reserve(rig.FieldCount());
    }

    void Advance(float seconds) {
        // Not at waking: the rest pose is what the other components have made of the subtree by the first frame.
        if (!bound) Bind();
        for (LayerPlayer& layer : layers) {
            if (animator.IsLive()) layer.Advance(seconds, rig, parameterChanges);
        }
        const bool stopped =
            std::ranges::all_of(layers, [](const LayerPlayer& layer) { return layer.CurrentIndex() < 0; });
        if (stopped || !animator.IsLive()) return;
        std::array<int, Rig::kSettledClips> sole;
        bool still = true;
        const std::span<const int> clips = SoleClips(sole, still);
        bool blended = false;
        if (rig.Rest(pose, clips, still)) {
            for (LayerPlayer& layer : layers) blended |= layer.Sample(rig, pose);
        }
        rig.Apply(pose, blended);
    }

    // What every frame reads comes first.

    /// Sized once, as the machine's layers are fixed.
    List<LayerPlayer> layers;

private:
    int Find(std::string_view parameter) {
        const int index = machine ? FindParameter(machine->Parameters(), parameter) : -1;
        if (index < 0 && std::ranges::find(missingParameters, parameter) == missingParameters.end()) {
            missingParameters.emplace_back(parameter);
            Log::Warning("{}: no parameter is named \"{}\"", animator.Label(), parameter);
        }
        return index;
    }

    /// The clip of each layer in `clips`, when each lays one over the pose unmixed; otherwise empty. `still` is
    /// cleared unless each would lay what it laid last time.
    std::span<const int> SoleClips(std::array<int, Rig::kSettledClips>& clips, bool& still) const {
        if (layers.size() > clips.size()) return {};
        for (std::size_t i = 0; i < layers.size(); ++i) {
            clips[i] = layers[i].SoleClip(still);
            if (clips[i] < 0) return {};
        }
        return std::span(clips).first(layers.size());
    }

    Animator& animator;
    bool bound = false;
    unsigned parameterChanges = 0;
    RigPose pose;
    Rig rig;
    /// Read by a frame only for blends and transitions.
    List<float> parameters;
    Ref<StateMachine> machine;
    List<std::string> missingParameters;
};

RUVEK_REGISTER(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Base<AnimationDriver>()
        .Field("machine", &Animator::machine)
        .Field("clip", &Animator::clip)
        .Operation("SetFlag", &Animator::SetFlag)
        .Operation("SetNumber", &Animator::SetNumber)
        .Operation("Fire", &Animator::Fire)
        .Operation("Unfire", &Animator::Unfire)
        .Operation("Play", &Animator::Play)
        .Operation("PlayFrom", &Animator::PlayFrom)
        .Operation("FadeTo", &Animator::FadeTo)
        .Operation("Seek", &Animator::Seek)
        .Operation("Stop", &Animator::Stop);
}

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Run& Animator::Running() {
    if (!run) run = std::make_unique<Run>(*this, !machine && clip ? StateMachine::Playing(*clip) : machine);
    return *run;
}

void Animator::SetFlag(std::string_view parameter, bool on) {
    SetNumber(parameter, on ? 1 : 0);
}

bool Animator::Flag(std::string_view parameter) {
    return Number(parameter) != 0;
}

void Animator::SetNumber(std::string_view parameter, float value) {
    Running().SetParameter(parameter, value);
}

float Animator::Number(std::string_view parameter) {
    return Running().Parameter(parameter);
}

void Animator::Fire(std::string_view trigger) {
    SetFlag(trigger, true);
}

void Animator::Unfire(std::string_view trigger) {
    SetFlag(trigger, false);
}

void Animator::Play(std::string_view state) {
    FadeTo(state, 0);
}

void Animator::PlayFrom(std::string_view state, float progress) {
    FadeToFrom(state, 0, progress);
}

void Animator::FadeTo(std::string_view state, float seconds) {
    Running().Enter(state, std::nullopt, [=](float) { return seconds; });
}

void Animator::FadeToFrom(std::string_view state, float seconds, float progress) {
    Running().Enter(state, progress, [=](float) { return seconds; });
}

void Animator::FadeByFraction(std::string_view state, float fraction) {
    Running().Enter(state, std::nullopt, [=](float length) { return length * fraction; });
}

void Animator::Seek(float progress) {
    if (const std::string_view state = CurrentState().name; !state.empty()) PlayFrom(state, progress);
}

void Animator::Stop() {
    for (LayerPlayer& layer : Running().layers) layer.Stop();
}

StateInfo Animator::CurrentState(int layer) {
    const auto& layers = Running().layers;
    return layer >= 0 && layer < std::ssize(layers) ? layers[layer].Current() : StateInfo();
}

int Animator::LayerIndex(std::string_view name) {
    const auto& layers = Running().layers;
    const auto found =
        std::ranges::find_if(layers, [&](const LayerPlayer& layer) { return layer.Layer().name == name; });
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void Animator::Advance(float seconds) {
    Running().Advance(seconds);
}

void Animator::CheckContent() {
    if (machine && clip) throw std::runtime_error("an animator takes a machine or a clip, not both");
    Running().Bind();
}

void Animator::OnDeactivated() {
    if (run) run->Reset();
}

void Animator::OnDestroy() {
    if (!run) return;
    for (LayerPlayer& layer : run->layers) layer.DestroyBehaviours();
}

}  // namespace engine
