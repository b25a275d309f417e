/*
 * Works out how loud each group is from named parameters in decibels. `OnLoaded` gathers the
 * parameters from the groups, and must run before any is set or read. Groups naming the same
 * parameter share one entry, so setting it turns them all.
 */
#include "engine/audio/sound_mixer.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(SoundMixer);

void SoundMixer::Group::Describe(Type<Group>& type) {
    type.Field("name", &Group::name)
        .Field("parameter", &Group::parameter)
        .Field("givesWayTo", &Group::givesWayTo)
        .Field("placed", &Group::placed);
}

void SoundMixer::Describe(Type<SoundMixer>& type) {
    type.Field("groups", &SoundMixer::groups);
}

void SoundMixer::OnLoaded() {
    if (groups.empty()) throw std::runtime_error("a mixer needs a group");
    for (const Group& group : groups) {
        if (std::ranges::count(parameters, group.parameter, &Parameter::name) == 0) {
            parameters.push_back({group.parameter});
        }
    }
    // A second pass, since a group may give way to a parameter that only a later group brings in.
    // `IndexOf` is called for its throw.
    for (const Group& group : groups) {
        if (!group.givesWayTo.empty()) IndexOf(group.givesWayTo);
    }
}

void SoundMixer::SetDecibels(std::string_view parameter, float decibels) {
    parameters[IndexOf(parameter)].decibels = decibels;
}

float SoundMixer::Decibels(std::string_view parameter) const {
    return parameters[IndexOf(parameter)].decibels;
}

const SoundMixer::Group& SoundMixer::FindGroup(std::string_view name) const {
    // There is a first group, as `OnLoaded` refuses a mixer without any.
    if (name.empty()) return groups.front();
    const auto found = std::ranges::find(groups, name, &Group::name);
    if (found == groups.end()) throw std::runtime_error(fmt::format("the mixer has no group \"{}\"", name));
    return *found;
}

float SoundMixer::Gain(const Group& group) const {
    const float taken = group.givesWayTo.empty() ? 0 : GainOf(group.givesWayTo);
    // Subtracts factors, not decibels: a group at 0 dB giving way to one at -20 dB gets 1 - 0.1 =
    // 0.9. It stops at 0 when the other is louder.
    return std::max(GainOf(group.parameter) - taken, 0.f);
}

int SoundMixer::IndexOf(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    if (found == parameters.end())
        throw std::runtime_error(fmt::format("the mixer has no parameter \"{}\"", parameter));
    return static_cast<int>(found - parameters.begin());
}

float SoundMixer::GainOf(std::string_view parameter) const {
    const float decibels = Decibels(parameter);
    return decibels > kSilence ? std::pow(10.f, decibels / 20) : 0;
}

}  // namespace engine
