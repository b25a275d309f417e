/*
 * Parses one `field: keys` entry into a `Track`, leaving the key values as unread data. An
 * optional ease is unwrapped first, and the shape of what remains decides the timing: a map
 * carries its own times, while a list is spread evenly over the clip.
 */
#include "engine/animation/track.h"

#include <utility>

namespace engine {
namespace {

/// Unwraps `{linear: keys}` and its like.
const Data& TakeEase(const Data& data, std::optional<KeyEase>& ease) {
    // `{linear: [0, 1]}` gives the inner list and its ease. A map with the single key `0.5` names
    // no ease, so it passes through as timed keys.
    if (data.IsMap() && data.items.size() == 1) ease = FindKeyEase(data.items[0].key);
    return ease ? data.items[0] : data;
}

List<Track::Key> SpreadKeys(const std::vector<Data>& values) {
    List<Track::Key> keys;
    // Five values make four gaps, with keys at 0, 0.25, 0.5, 0.75 and 1. Counting at least two
    // values keeps a single one at 0 / 1 instead of 0 / 0.
    const auto gaps = static_cast<float>(std::max<std::size_t>(values.size(), 2) - 1);
    for (const Data& value : values) keys.push_back({static_cast<float>(keys.Count()) / gaps, value});
    return keys;
}

List<Track::Key> TimedKeys(const std::vector<Data>& entries) {
    List<Track::Key> keys;
    for (const Data& entry : entries) {
        const float time = KeyTime(entry);
        // Equal times are refused as well, so no two keys are zero seconds apart.
        if (!keys.empty() && time <= keys.back().time) throw ContentError(entry, "key times must rise");
        keys.push_back({time, entry});
    }
    return keys;
}

}  // namespace

std::optional<KeyEase> FindKeyEase(std::string_view name) {
    if (name == "smooth") return KeyEase::Smooth;
    if (name == "linear") return KeyEase::Linear;
    if (name == "step") return KeyEase::Step;
    return std::nullopt;
}

float KeyTime(const Data& entry) {
    const float time = ScalarAt(entry, entry.key).AsFloat();
    if (time < 0) throw ContentError(entry, "a time cannot be negative");
    return time;
}

Data ScalarAt(const Data& where, std::string text) {
    return {.kind = Data::Kind::Scalar, .line = where.line, .file = where.file, .text = std::move(text)};
}

Track Track::Parse(const std::string& nodePath, const Data& entry) {
    // A leading `+` marks the keys as relative and is not part of the path: `+angle` drives
    // `angle`.
    Track track{.where = ScalarAt(entry, entry.key), .nodePath = nodePath, .relative = entry.key.starts_with('+')};
    track.fieldPath = entry.key.substr(track.relative ? 1 : 0);

    const Data& keys = TakeEase(entry, track.ease);
    // Judged after unwrapping, since an ease is itself written as a map. A lone scalar counts as
    // spread too, with its one key at 0.
    track.spread = !keys.IsMap();
    if (keys.IsMap()) {
        track.keys = TimedKeys(keys.items);
    } else if (keys.IsList()) {
        track.keys = SpreadKeys(keys.items);
    } else {
        track.keys = {{0, keys}};
    }
    if (track.keys.empty()) throw ContentError(entry, "a track needs at least one key");
    return track;
}

}  // namespace engine
