/*
 * Creates the step counter when first asked for, so its count begins at 0 then, and keeps its node
 * through scene changes.
 */
#include "core/utils/fixed_time.h"

#include "engine/base/log.h"
#include "engine/content/type.h"

namespace Ruvek {
namespace {
engine::Static<engine::Ref<FixedTime>> instance;
}

RUVEK_REGISTER(FixedTime);

FixedTime& FixedTime::Instance() {
    if (!*instance) {
        instance = engine::Node::Create("FixedTime")->Add<FixedTime>();
        engine::Log::Info("FixedTime Instance Created!");
    }
    return **instance;
}

void FixedTime::OnWake() {
    GetNode().KeepAcrossScenes();
}

}  // namespace Ruvek
