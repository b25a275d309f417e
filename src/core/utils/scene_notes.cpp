/*
 * Registers four small components and describes their fields to the engine; of these only
 * `AutoIndexChildren` acts, once, when it starts.
 */
#include "core/utils/scene_notes.h"

#include <fmt/core.h>

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(FrameLimiter);
RUVEK_REGISTER(FrameRate);
RUVEK_REGISTER(SpriteUtils);
RUVEK_REGISTER(AutoIndexChildren);

void FrameLimiter::Describe(engine::Type<FrameLimiter>& type) {
    type.Field("desiredFPS", &FrameLimiter::desiredFPS);
}

void FrameRate::Describe(engine::Type<FrameRate>& type) {
    type.Field("frameRate", &FrameRate::frameRate)
        .Field("vSyncCount", &FrameRate::vSyncCount)
        .Operation("SetFramerate", &FrameRate::SetFramerate);
}

void AutoIndexChildren::Describe(engine::Type<AutoIndexChildren>& type) {
    type.Field("index", &AutoIndexChildren::index);
}

void AutoIndexChildren::OnStart() {
    GetNode().Walk(engine::Search::All, [this](engine::Node& node) {
        // Counting goes on from the `index` field: at 3, a first node named "Door" becomes "Door
        // 3" and the next node gets 4.
        node.SetName(fmt::format("{} {}", node.Name(), index++));
        return true;
    });
}

}  // namespace Ruvek
