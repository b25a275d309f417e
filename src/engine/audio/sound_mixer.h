#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace engine {

/// The groups that sounds play through, and the parameters that turn them down. The game has one, at `kPath`.
class SoundMixer : public Asset {
public:
    static constexpr std::string_view kPath = "sounds/mixer";
    /// Decibels at and below which nothing is heard.
    static constexpr float kSilence = -80;

    struct Group {
        static void Describe(Type<Group>& type);

        std::string name;
        /// The parameter that sets its volume.
        std::string parameter;
        /// A parameter whose volume is taken off this group's, so that one fades out as the other fades in.
        std::string givesWayTo;
        /// False for sounds that have no place in the world.
        bool placed = true;
    };

    static void Describe(Type<SoundMixer>& type);

    /// Parameters start at 0 dB. These throw for one that no group uses.
    void SetDecibels(std::string_view parameter, float decibels);
    float Decibels(std::string_view parameter) const;

    /// An empty name gives the first group; an unknown one throws.
    const Group& FindGroup(std::string_view name) const;
    /// The factor that the parameters now put on a group's sounds.
    float Gain(const Group& group) const;

    void OnLoaded() override;

    List<Group> groups;

private:
    struct Parameter {
        std::string name;
        float decibels = 0;
    };

    int IndexOf(std::string_view parameter) const;
    float GainOf(std::string_view parameter) const;

    List<Parameter> parameters;
};

}  // namespace engine
