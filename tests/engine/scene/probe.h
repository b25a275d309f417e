/*
 * Turns the hooks a component receives into text in `Tally`, so that a test can compare their
 * order with one string. Hooks with an event pass it to `Heard`, which lets a test act in the
 * middle of a hook.
 */
#pragma once

#include "engine/scene/component.h"
#include "support/tally.h"

/// Notes each hook as "node.hook", then runs what the test hung on it.
class Probe : public engine::Component {
public:
    static void Describe(engine::Type<Probe>& type);

    void OnWake() override { Heard("wake", onWake); }
    void OnEnable() override { Heard("enable"); }
    void OnStart() override { Heard("start"); }
    void OnPhysicsStep() override { Heard("step"); }
    void OnFrame() override { Heard("frame", onFrame); }
    void OnLateFrame() override { Heard("late"); }
    void OnDisable() override { Heard("disable"); }
    void OnDestroy() override { Heard("destroy", onDestroy); }

    void Ring() { Tally::Note(Name() + ".ring"); }
    void Ring(int times) { Tally::Note(Name() + ".ring" + std::to_string(times)); }
    engine::Routine Tick();

    /// Only the hooks named here are noted.
    std::string notes;
    engine::Event<> onWake, onFrame, onDestroy;
    engine::Event<int> onCount;

private:
    // `then` is raised whether or not the hook is noted. The search is for a substring, so the
    // names in `notes` may be parted by anything.
    void Heard(const std::string& hook, const engine::Event<>& then = {}) {
        if (notes.find(hook) != notes.npos) Tally::Note(Name() + '.' + hook);
        then();
    }
};
