/*
 * Keeps one cover camera behind a static reference. `Create` clones it on first demand and
 * `instance` goes through `Create`, while the visibility calls leave a missing cover missing.
 */
#include "hero/camera/black_cam.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"

namespace Ruvek {
namespace {

engine::Static<engine::Ref<BlackCam>> _instance;

}  // namespace

RUVEK_REGISTER(BlackCam);

void BlackCam::Create() {
    if (*_instance) return;
    _instance = engine::Clone(engine::Resources::Load<BlackCam>("blackCam"));
    (*_instance)->GetNode().KeepAcrossScenes();
}

engine::Ref<BlackCam> BlackCam::instance() {
    Create();
    return *_instance;
}

void BlackCam::Destroy() {
    // Emptied before the node is destroyed, so `visible` turns false at once and a later
    // `instance` makes a new cover.
    if (const engine::Ref<BlackCam> cover = std::exchange(*_instance, {}))
        engine::Destroy(engine::Ref<engine::Node>(cover->GetNode()));
}

bool BlackCam::visible() {
    return *_instance && (*_instance)->GetNode().IsSwitchedOn();
}

void BlackCam::SetVisible(bool value) {
    if (*_instance) (*_instance)->GetNode().SetActive(value);
}

}  // namespace Ruvek
