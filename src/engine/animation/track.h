#pragma once

#include <optional>
#include <string>

#include "engine/base/list.h"
#include "engine/content/data.h"

namespace engine {

/// How a track gets from one key to the next.
enum class KeyEase { Smooth, Linear, Step };

/// By its name in content.
std::optional<KeyEase> FindKeyEase(std::string_view name);

/// The keys of one field of one node, as content wrote them. What they mean is settled by the field, so they stay
/// text until a `Rig` has found it.
struct Track {
    struct Key {
        float time = 0;
        Data value;
    };

    /// `entry` is `field: keys` in the map of the node `nodePath`.
    static Track Parse(const std::string& nodePath, const Data& entry);

    /// The place in the file, for errors.
    Data where;
    std::string nodePath;
    std::string fieldPath;
    /// The keys are added to what the field would be without them.
    bool relative = false;
    /// Key times are fractions of the clip, not seconds.
    bool spread = false;
    std::optional<KeyEase> ease;
    List<Key> keys;
};

/// The seconds that the key of a map entry spells.
float KeyTime(const Data& entry);
/// A scalar that errors will blame on the line of `where`.
Data ScalarAt(const Data& where, std::string text);

}  // namespace engine
