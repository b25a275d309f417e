/*
 * Covers the fading of ambiences and the components that set off single sounds. In AmbienceTest
 * one controller owns the default ambience, triggers swap a local one in and back, and the fade
 * shows in the emitters' volumes. In SoundCueTest LoadCue puts the component under test beside a
 * fresh emitter and keeps them in node and source, which a later call replaces. The emitter starts
 * with a tone that is none of the barks, so a change of clip shows that a cue has played.
 */
#include <set>

#include "engine/audio/sound_emitter.h"
#include "scripting/audio/audio.h"
#include "scripting/audio/audio_ambient_controller.h"
#include "scripting/audio/audio_ambient_trigger.h"
#include "scripting/audio/audio_play_direct_different.h"
#include "scripting/audio/audio_play_multi_loop.h"
#include "scripting/audio/audio_play_on_value.h"
#include "scripting/audio/audio_play_random.h"
#include "support/engine_test.h"

namespace Ruvek {
namespace {

using engine::SoundEmitter;

class AmbienceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cave is set to play on enable, yet has to stay silent until activated. Sea brings its
        // own fade of 1 s, against 2 s for the other two.
        Load(R"(
- name: Forest
  components:
    SoundEmitter: {clip: sounds/ambience/forest.ogg, loop: true}
    AudioAmbientController: {}
- name: Cave
  components:
    SoundEmitter: {clip: sounds/ambience/cave.ogg, loop: true, playOnEnable: true}
    AudioAmbientTrigger: {}
- name: Sea
  components:
    SoundEmitter: {clip: sounds/ambience/ocean.ogg, loop: true}
    AudioAmbientTrigger: {m_UseSettingForActivate: true, m_CrossFadeDuration: 1}
)");
    }

    /// An ambience plays exactly while it has a volume.
    static void ExpectVolumes(float forest, float cave, float sea) {
        for (const auto& [name, volume] : {std::pair{"Forest", forest}, {"Cave", cave}, {"Sea", sea}}) {
            EXPECT_NEAR(On<SoundEmitter>(name)->volume, volume, 0.04f) << name;
            EXPECT_EQ(On<SoundEmitter>(name)->IsPlaying(), volume > 0) << name;
        }
    }
};

TEST_F(AmbienceTest, FadesInThenCrossFadesToALocalAmbienceAndBack) {
    RunSeconds(1);
    ExpectVolumes(0.5f, 0, 0);
    RunSeconds(1.1f);
    // No local ambience is active yet, so this must not disturb the default.
    On<AudioAmbientTrigger>("Cave")->DeactivateToDefaultAmbient();
    ExpectVolumes(1, 0, 0);

    On<AudioAmbientTrigger>("Cave")->ActivateCustomAmbient();
    RunSeconds(0.5f);
    ExpectVolumes(0.75f, 0.25f, 0);
    On<AudioAmbientTrigger>("Cave")->DeactivateToDefaultAmbient();
    RunSeconds(0.5f);
    // Turning back starts a new 2 s fade from full Cave to silent Forest instead of going on from
    // 0.25 and 0.75: 0.5 s in, Forest has 0.25.
    ExpectVolumes(0.25f, 0.75f, 0);
    RunSeconds(1.6f);
    ExpectVolumes(1, 0, 0);
}

TEST_F(AmbienceTest, ADisplacedAmbienceFallsSilent) {
    RunSeconds(1);
    On<AudioAmbientTrigger>("Cave")->ActivateCustomAmbient();
    RunSeconds(0.5f);
    // Cave steps into Forest's place in the opening fade and keeps its progress: (1 + 0.5) / 2 =
    // 0.75.
    ExpectVolumes(0, 0.75f, 0);

    RunSeconds(1);
    On<AudioAmbientTrigger>("Cave")->DeactivateToDefaultAmbient();
    RunSeconds(1);
    On<AudioAmbientTrigger>("Sea")->ActivateCustomAmbient();
    RunSeconds(0.5f);
    // Sea's fade of 1 s is half done against Forest. Cave, still fading out when Sea came, has no
    // part in the new pair and is cut to 0.
    ExpectVolumes(0.5f, 0, 0.5f);
}

TEST_F(AmbienceTest, ASecondControllerRemovesItself) {
    const engine::Ref<engine::Node> second = engine::Clone<engine::Node>(NodeNamed("Forest"));
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(Logged("AudioAmbientController is singleton!!!"));
    EXPECT_EQ(AudioAmbientController::instance(), On<AudioAmbientController>("Forest"));
}

class SoundCueTest : public EngineTest {
protected:
    /// Makes a node with an emitter and the component `cue`.
    void LoadCue(const std::string& cue, const std::string& emitterFields = "") {
        node = Load("name: Cue\ncomponents:\n  SoundEmitter: {clip: engine/audio/tone.ogg, " + emitterFields + "}\n  " +
                    cue);
        source = node->Get<SoundEmitter>();
    }

    /// A list of the barks with these numbers.
    static std::string Barks(std::string_view numbers) {
        std::string list;
        for (const char number : numbers) list += fmt::format("sounds/dog/bark_{}.ogg, ", number);
        return "[" + list + "]";
    }

    engine::Ref<engine::Node> node;
    engine::Ref<SoundEmitter> source;
};

TEST_F(SoundCueTest, ADelayedPlayWaitsInGameTime) {
    LoadCue("Audio: {}");
    EXPECT_EQ(node->Position().z, -5);
    engine::Clock::SetScale(0.5f);
    node->Get<Audio>()->PlayDelayed(0.5f);
    // At half speed 0.5 s of game time takes 1 s of running, so 0.9 s is too short and 1.1 s
    // enough.
    RunSeconds(0.9f);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundCueTest, EachBagPlaysAllItsClipsAndAvoidsRepeatsWhereItCan) {
    for (const std::string_view bag : {"123", "12", "1", "111"}) {
        LoadCue("AudioPlayRandom: {audioClips: " + Barks(bag) + "}");
        // The last two bags hold a single kind of clip, where a repeat can't be avoided. For the
        // others the check also spans the seam between rounds, as the emitter keeps the last clip.
        const std::size_t kinds = std::set(bag.begin(), bag.end()).size();
        for (int round = 0; round < 20; ++round) {
            std::set<std::string> played;
            for (std::size_t i = 0; i < bag.size(); ++i) {
                const engine::Ref<engine::SoundClip> before = source->Clip();
                node->Get<AudioPlayRandom>()->PlayRandom();
                ASSERT_TRUE(source->IsPlaying());
                ASSERT_TRUE(kinds == 1 || source->Clip() != before) << bag;
                played.insert(source->Clip()->Name());
            }
            ASSERT_EQ(played.size(), kinds) << bag;
        }
    }
}

TEST_F(SoundCueTest, RandomTimesLieBetweenTheirLimits) {
    LoadCue("AudioPlayRandom: {useRandomTime: true, audioClips: " + Barks("12") + "}");
    for (int play = 0; play < 5; ++play) {
        const engine::Ref<engine::SoundClip> before = source->Clip();
        const float start = engine::Clock::Now();
        // With two clips and no repeats a play changes the clip, so the change marks the moment of
        // play.
        ASSERT_TRUE(RunUntil([&] { return source->Clip() != before; }));
        EXPECT_NEAR(engine::Clock::Now() - start, 3, 1.05f);
    }
}

TEST_F(SoundCueTest, ALoopStartedTwiceStillStops) {
    LoadCue("AudioPlayMultiLoop: {playOnAwake: true, audioClips: " + Barks("123") + "}");
    std::set<std::string> played;
    EXPECT_TRUE(RunUntil([&] {
        if (source->IsPlaying()) played.insert(source->Clip()->Name());
        return played.size() == 3;
    }));
    // The loop from waking is still running; one stop has to end it along with this second start,
    // and nothing may sound in the 2 s after.
    node->Get<AudioPlayMultiLoop>()->StartLoop();
    node->Get<AudioPlayMultiLoop>()->StopLoop();
    EXPECT_FALSE(RunUntil([&] { return source->IsPlaying(); }, 2));
}

TEST_F(SoundCueTest, AClipIsChosenByIndex) {
    LoadCue("AudioPlayDirectDifferent: {m_AudioClips: " + Barks("12") + "}");
    node->Get<AudioPlayDirectDifferent>()->Play(1);
    EXPECT_EQ(source->Clip()->Name(), "bark_2");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Logged("Play audio Cue"));
}

TEST_F(SoundCueTest, AThresholdPlaysOnlyOnce) {
    for (const auto& [behaviour, beyond] : {std::pair{"PLAY_LESS_THAN_VALUE", 0.5f}, {"PLAY_MORE_THAN_VALUE", 1.5f}}) {
        LoadCue(fmt::format("AudioPlayOnValue: {{m_Value: 1, m_Behaviour: {}}}", behaviour));
        // For the less-than case beyond is 0.5 and 2 - beyond is 1.5, on the wrong side; the limit
        // itself, 1, doesn't count either. The last step repeats a hit and must stay silent.
        const std::pair<float, bool> steps[] = {{1, false}, {2 - beyond, false}, {beyond, true}, {beyond, false}};
        for (const auto& [value, plays] : steps) {
            node->Get<AudioPlayOnValue>()->Play(value);
            EXPECT_EQ(source->IsPlaying(), plays) << behaviour << value;
            node->Get<AudioPlayOnValue>()->Stop();
        }
    }
}

TEST_F(SoundCueTest, MovementSetsVolumeAndPitchButAJumpWhileOffDoesNot) {
    LoadCue("AudioSourceMoving: {minSpeed: 1, maxSpeed: 3, pitchAmount: 0.5}", "volume: 0, loop: true");
    node->SetActive(false);
    node->SetPosition(engine::Vec2(50, 0));
    node->SetActive(true);
    RunFrames();
    EXPECT_FALSE(source->IsPlaying());

    for (int frame = 0; frame < 60; ++frame) {
        // The 9 along z is left out: the speed of 2 lies halfway between 1 and 3, which gives
        // volume 0.5 and a pitch halfway from 0.5 to 1.
        node->SetPosition(node->Position() + engine::Vec3(0, 2, 9) * kFrame);
        RunFrames();
    }
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->volume, 0.5f, 0.01f);
    EXPECT_NEAR(source->pitch, 0.75f, 0.01f);
    RunSeconds(1);
    EXPECT_LT(source->volume, 0.001f);
}

TEST_F(SoundCueTest, TurningSoundsButJitterDoesNot) {
    for (const auto& [degreesEachFrame, volume] : {std::pair{0.04f, 0.f}, {1.f, 0.63f}}) {
        LoadCue("AudioSourceRotating: {}", "volume: 0, loop: true");
        for (int frame = 1; frame <= 60; ++frame) {
            // The slow turn adds up to 2.4 degrees over 60 frames, but jitter is judged frame by
            // frame.
            node->SetAngle(degreesEachFrame * frame);
            RunFrames();
        }
        EXPECT_NEAR(source->volume, volume, 0.01f);
    }
}

}  // namespace
}  // namespace Ruvek
