#include "core/tween/tiny_tween_motor.h"

#include <algorithm>

#include "core/tween/tiny_tween.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(TinyTweenMotor);

void TinyTweenMotor::OnWake() {
    GetNode().KeepAcrossScenes();
}

void TinyTweenMotor::OnFrame() {
    // A callback may add, remove, play or pause any tween, so each turn looks up the next serial afresh: a tween that
    // starts running behind this one is stepped in this frame, one ahead of it only in the next.
    for (unsigned last = 0;;) {
        const auto next = std::ranges::upper_bound(running, last, {}, &Entry::serial);
        if (next == running.end()) break;
        last = next->serial;
        TinyTween* tween = next->tween;
        if (tween->target && !tween->target->IsLive()) continue;
        if (const engine::Object* owner = tween->owner.Target()) {
            engine::Guarded(owner, [&] { tween->Update(); });
        } else {
            tween->Destroy();
        }
    }
    if (running.empty()) Rest(engine::Hook::Frame);
}

void TinyTweenMotor::Add(TinyTween& tween) {
    if (std::ranges::find(tweens, &tween, &Entry::tween) != tweens.end()) return;
    tweens.push_back({&tween, nextSerial++});
    if (tween.isPlaying()) Run(tween);
}

void TinyTweenMotor::Remove(TinyTween& tween) {
    Halt(tween);
    std::erase_if(tweens, [&](const Entry& entry) { return entry.tween == &tween; });
}

void TinyTweenMotor::Run(TinyTween& tween) {
    const auto entry = std::ranges::find(tweens, &tween, &Entry::tween);
    if (entry == tweens.end() || std::ranges::find(running, &tween, &Entry::tween) != running.end()) return;
    // Serials only grow, so a new one mostly goes last.
    running.insert(std::ranges::upper_bound(running, entry->serial, {}, &Entry::serial), *entry);
    Wake(engine::Hook::Frame);
}

void TinyTweenMotor::Halt(TinyTween& tween) {
    std::erase_if(running, [&](const Entry& entry) { return entry.tween == &tween; });
}

}  // namespace Ruvek
