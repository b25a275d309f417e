/*
 * Checks when routines start, resume and end, by comparing the words they leave in `Tally`. A
 * routine runs at once up to its first wait, and the frames that `RunFrames` and `RunSeconds` play
 * carry it on from there. `Lamp` shows a routine in ordinary use, with references and an event set
 * from YAML, while `NoteAfter` leaves one word after a given wait.
 */
#include "engine/scene/clock.h"
#include "engine/scene/probe.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// A lamp that goes out by itself a while after it was lit.
class Lamp : public Component {
public:
    static void Describe(Type<Lamp>& type) {
        type.Field("seconds", &Lamp::seconds)
            .Field("glow", &Lamp::glow)
            .Field("onOut", &Lamp::onOut)
            .Operation("Light", &Lamp::Light);
    }

    // Stopping the earlier run first gives a lamp that is lit again its full time; otherwise the
    // old run would put it out early.
    void Light() {
        StopRoutine(burning);
        burning = StartRoutine(Burn());
    }

    float seconds = 2;
    Ref<Node> glow;
    Event<> onOut;

private:
    Routine Burn() {
        glow->SetActive(true);
        co_await Seconds(seconds);
        glow->SetActive(false);
        // A listener may destroy the lamp here. The routine still runs on to its end, so the note
        // below is made even then.
        onOut();
        Tally::Note(Name() + ".out");
    }

    RoutineHandle burning;
};
RUVEK_REGISTER(Lamp);

// Both parameters are taken by value because the routine outlives the call that made it, and
// references could dangle after the first wait.
Routine NoteAfter(Wait wait, std::string word) {
    co_await wait;
    Tally::Note(word);
}

class Routines : public EngineTest {
protected:
    Ref<Probe> MakeProbe(std::string_view notes = "") {
        return Load(fmt::format("{{name: p, components: {{Probe: {{notes: '{}'}}}}}}", notes))->Get<Probe>();
    }

    // The template gives the lamp one second and an inactive Glow. The scene then links it to that
    // Glow, inside its own subtree, and to Moth, a node beside it.
    Ref<Lamp> MakeLamp() {
        WriteFile("templates/props/lamp.yaml",
                  "{components: {Lamp: {seconds: 1}}, children: [{name: Glow, active: false}]}");
        return Load(R"(
- name: Porch lamp
  from: props/lamp
  position: [12, 0.5]
  components:
    Lamp:
      glow: ./Glow
      onOut:
        - {target: ../Moth, call: Probe.Ring}
        - {target: ./Glow, call: Node.tag, with: spent}
- {name: Moth, components: {Probe: }}
)")
            ->Get<Lamp>();
    }
};

TEST_F(Routines, AClonedLampUsesItsOwnGlowAndTheSameMoth) {
    const auto lamp = MakeLamp();
    // References into the copied subtree lead to the copy, so the twin gets its own glow, while
    // Moth lies outside and stays shared.
    const auto twin = Clone(lamp);
    twin->GetNode().SetName("twin");
    twin->Light();
    EXPECT_TRUE(twin->glow->IsActive());
    EXPECT_FALSE(lamp->glow->IsActive());
    RunSeconds(1.1f);
    EXPECT_EQ(Tally::Take(), "Moth.ring twin.out");
    EXPECT_EQ(twin->glow->tag, "spent");
    EXPECT_EQ(lamp->glow->tag, "");
}

TEST_F(Routines, ALampMayBeDestroyedWhileItWaitsOrWhileItRuns) {
    const auto lamp = MakeLamp();
    const auto twin = Clone(lamp);
    lamp->onOut.Listen(nullptr, [&] { DestroyNow(lamp->GetNode()); });
    lamp->Light();
    twin->Light();
    RunSeconds(0.5f);
    // The twin goes at 0.5 s, in the middle of its wait, and leaves no note. The first lamp goes
    // at 1 s, from within its own event.
    Destroy(twin->GetNode());
    RunSeconds(1);
    EXPECT_EQ(Tally::Take(), "Moth.ring Porch lamp.out");
    EXPECT_FALSE(lamp || twin);
}

TEST_F(Routines, EachWaitResumesAtItsPointOfTheFrame) {
    const auto probe = MakeProbe("step frame late");
    probe->StartRoutine([]() -> Routine {
        co_await NoteAfter(EndOfFrame(), "end");
        // This wait begins at the end of a frame, so it resumes only at the end of the next one
        // and shows up in the second tally.
        co_await NoteAfter(EndOfFrame(), "end-again");
    }());
    probe->StartRoutine(NoteAfter(Seconds(0), "zero"));
    probe->StartRoutine(NoteAfter(NextPhysicsStep(), "stepped"));
    RunFrames(1, Clock::kPhysicsStep);
    EXPECT_EQ(Tally::Take(), "p.step stepped p.frame zero p.late end");

    probe->notes = "";
    // At scale 0 game time stands still, so `Seconds` doesn't run out while `RealSeconds` does.
    Clock::SetScale(0);
    probe->StartRoutine(NoteAfter(Seconds(0.1f), "game"));
    probe->StartRoutine(NoteAfter(RealSeconds(0.1f), "real"));
    RunSeconds(1);
    EXPECT_EQ(Tally::Take(), "end-again real");
}

TEST_F(Routines, TheyStopWithTheNodeOrByNameButNotWithTheComponent) {
    const auto probe = MakeProbe();
    // The first tick comes at the start and the second in the next frame, although the component
    // is disabled. Stopping by name prevents a third.
    probe->StartRoutine("Tick");
    probe->SetEnabled(false);
    RunFrames();
    probe->StopRoutine("Tick");
    RunFrames();
    EXPECT_EQ(Tally::Take(), "tick tick");

    // Switching the node off ends this run, and switching it on doesn't resume it. Its old handle
    // must not stop the routine started afterwards.
    const RoutineHandle stale = probe->StartRoutine(probe->Tick());
    probe->GetNode().SetActive(false);
    probe->GetNode().SetActive(true);
    probe->StartRoutine(NoteAfter(NextFrame(), "fresh"));
    stale.Stop();
    RunFrames();
    EXPECT_EQ(Tally::Take(), "tick fresh");
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    const auto probe = MakeProbe();
    // The probe comes as a parameter, which the routine keeps, and not as a capture, which would
    // go with the temporary lambda.
    probe->StartRoutine([](Ref<Probe> self) -> Routine {
        self->StopRoutines();
        Tally::Note("on");
        co_await NoteAfter(NextFrame(), "never");
    }(probe));
    RunFrames(2);
    EXPECT_EQ(Tally::Take(), "on");
}

TEST_F(Routines, AFailureInANestedRoutineEndsTheWholeRun) {
    MakeProbe()->StartRoutine([]() -> Routine {
        // The inner routine throws after its wait, when no caller is left on the stack. The
        // failure has to end the outer one too, and is logged once under the owner's name.
        co_await []() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("broken");
        }();
        Tally::Note("never");
    }());
    RunFrames(2);
    EXPECT_EQ(ExpectError("p (Probe): broken"), 1);
    EXPECT_EQ(Tally::Take(), "");
}

TEST_F(Routines, ScheduledCallsGoOnWhileInactiveAndEndWithTheirOwner) {
    const auto probe = MakeProbe();
    // First after 0.5 s, then every second: calls at 0.5 and 1.5 fall within the two seconds run
    // here.
    probe->Schedule("Ring", 0.5f, 1);
    probe->Schedule("Tick", 0.5f);
    probe->CancelScheduled("Tick");
    probe->GetNode().SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(Tally::Take(), "p.ring p.ring");
    DestroyNow(probe);
    RunSeconds(2);
    EXPECT_EQ(Tally::Take(), "");
}

}  // namespace
