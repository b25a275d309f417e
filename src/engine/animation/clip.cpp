/*
 * Reads a clip's tracks and calls from content, then settles how long the clip lasts. The nested
 * readers fill their lists first; `OnLoaded` needs those finished lists to check times against a
 * given length or to derive a missing one.
 */
#include "engine/animation/clip.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(Clip);

void Clip::Describe(Type<Clip>& type) {
    type.Field("length", &Clip::length)
        .Field("loop", &Clip::loop)
        .Field("ease", &Clip::ease)
        .Field("tracks", &Clip::tracks)
        .Field("calls", &Clip::calls);
}

void Clip::Ease::Read(const Data& data, Reader&) {
    const std::optional<KeyEase> found = FindKeyEase(data.AsText());
    if (!found) throw ContentError(data, "expected smooth, linear or step");
    kind = *found;
}

void Clip::Tracks::Read(const Data& data, Reader&) {
    for (const Data& node : data.AsMap()) {
        for (const Data& field : node.AsMap()) all.push_back(Track::Parse(node.key, field));
    }
}

void Clip::Calls::Read(const Data& data, Reader&) {
    for (const Data& entry : data.AsMap()) {
        const float time = KeyTime(entry);
        // A lone binding is handled as a list of one.
        for (const Data& binding : entry.IsList() ? std::span(entry.items) : std::span(&entry, 1)) {
            all.push_back({time, binding});
        }
    }
    // Stable, so that calls at the same time keep their order in the content.
    std::ranges::stable_sort(all, {}, &Call::time);
}

void Clip::OnLoaded() {
    float end = 0;
    const auto include = [&](float time, const Data& where) {
        if (length && time > *length) throw ContentError(where, "this lies past the end of its clip");
        end = std::max(end, time);
    };
    for (const Track& track : tracks.all) {
        if (!track.spread) include(track.keys.back().time, track.where);
    }
    for (const Call& call : calls.all) include(call.time, call.binding);
    // A last key at 0.8 and a call at 1.2 give 1.2. When nothing lies past 0 the length stays
    // unset, and `Length` falls back to 1.
    if (!length && end > 0) length = end;
}

}  // namespace engine
