#include "core/tween/tiny_tween_motor.h"

#include "core/tween/tiny_tween.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(TinyTweenMotor);

void TinyTweenMotor::OnWake() {
    GetNode().KeepAcrossScenes();
}

void TinyTweenMotor::OnFrame() {
    for (int i = 0; i < tweens.Count(); ++i) {
        TinyTween* tween = tweens[i];
        if (!tween || tween->paused || (tween->target && !tween->target->IsLive())) continue;
        if (const engine::Object* owner = tween->owner.Target()) {
            engine::Guarded(owner, [&] { tween->Update(); });
        } else {
            tween->Destroy();
        }
    }
    std::erase(tweens, nullptr);
}

}  // namespace Ruvek
