/*
 * Plays test tones through a loopback device and measures the samples that come out, so the tests
 * judge what would be heard and not just the state of the emitters. Playing builds a node with an
 * emitter from YAML, Listen records a stretch of simulated time, and Heard reduces the recording
 * to peaks, steepness and pitch. Most expectations are relative to a level measured earlier in the
 * same test. The known lengths of the two clips fix when a sound must still be running and when it
 * must be over.
 */
#include "engine/audio/ear.h"
#include "engine/audio/openal/sound_device.h"
#include "engine/audio/sound_emitter.h"
#include "engine/audio/sound_mixer.h"
#include "engine/audio/sounds.h"
#include "engine/content/assets.h"
#include "engine/content/files.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// One second of 500 Hz, mono.
constexpr const char* kTone = "engine/audio/tone.ogg";
/// Four seconds of 500 Hz, then three of 1000 Hz, stereo; long enough to be streamed.
constexpr const char* kLongTone = "engine/audio/long_tone.ogg";

struct Heard {
    // Pitch comes from counting the upward zero crossings of the left channel, one for each cycle.
    // In a recording of 0.1 seconds one crossing more or less shifts the result by 10 Hz, so short
    // recordings need a tolerance above that.
    explicit Heard(const std::vector<Vec2>& samples) {
        int risings = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            left = std::max(left, std::abs(samples[i].x));
            right = std::max(right, std::abs(samples[i].y));
            // A click is a sudden jump between neighbouring samples, so it shows here even when
            // the peak stays the same.
            steepest = std::max(steepest, std::abs(samples[i].x - samples[i - 1].x));
            risings += samples[i - 1].x < 0 && samples[i].x >= 0;
        }
        hertz = risings * SoundDevice::kLoopbackRate / static_cast<float>(samples.size());
    }

    float left = 0;
    float right = 0;
    float steepest = 0;
    float hertz = 0;
};

class SoundTest : public EngineTest {
protected:
    // The constructor runs before gtest calls SetUp, so the choice is already made by then.
    SoundTest() { options.sound = SoundOutput::Loopback; }

    SoundEmitter& Playing(const char* clip, const char* fields = "") {
        // Doubled braces come out as single ones; the two plain pairs take the clip and the extra
        // fields. Without extra fields a trailing comma remains, which YAML allows in a flow
        // mapping.
        const char* form = "{{name: Radio, components: {{SoundEmitter: {{clip: {}, playOnEnable: true, {}}}}}}}";
        return *Load(fmt::format(fmt::runtime(form), clip, fields))->Get<SoundEmitter>();
    }

    /// Lets a change settle for a frame, then listens.
    Heard Listen(float seconds = 0.1f) {
        RunFrames();
        // Throws away what was recorded so far, the settling frame included. Clip times in the
        // tests therefore run one frame ahead of the seconds they add up.
        SoundDevice::TakeRecording();
        RunSeconds(seconds);
        return Heard(SoundDevice::TakeRecording());
    }
};

TEST_F(SoundTest, VolumeAndPitchShapeTheSamples) {
    SoundEmitter& radio = Playing(kTone, "loop: true");
    const Heard plain = Listen();
    EXPECT_GT(plain.left, 0.25f);
    EXPECT_NEAR(plain.right, plain.left, 0.01f);
    EXPECT_NEAR(plain.hertz, 500, 15);

    radio.volume = 0.5f;
    radio.pitch = 2;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.left, plain.left / 2, 0.01f);
    EXPECT_NEAR(changed.hertz, 1000, 15);
}

TEST_F(SoundTest, PauseZeroPitchAndTheBackgroundAllHoldASoundInPlace) {
    // Each entry switches one way of holding a sound on or off, so that all three go through the
    // same timeline.
    const std::function<void(SoundEmitter&, bool)> holds[] = {
        [](SoundEmitter& radio, bool on) { on ? radio.Pause() : radio.Play(); },
        [](SoundEmitter& radio, bool on) { radio.pitch = on ? 0 : 1; },
        [&](SoundEmitter&, bool on) { application->SetPaused(on); },
    };
    for (const auto& hold : holds) {
        SoundEmitter& radio = Playing(kTone);
        RunSeconds(0.5f);
        hold(radio, true);
        // The tone lasts one second and half of it is gone. Had it run on during this silent
        // second, it would be over before the hold is lifted.
        EXPECT_LT(Listen(1).left, 0.001f);
        hold(radio, false);
        EXPECT_GT(Listen(0.4f).left, 0.25f);
        EXPECT_TRUE(radio.IsPlaying());
        // About 0.9 seconds of the tone have been played by now, so this takes it past its end.
        RunSeconds(0.15f);
        EXPECT_FALSE(radio.IsPlaying());
        EXPECT_LT(Listen().left, 0.001f);
    }
}

TEST_F(SoundTest, ClipsKeepRealTimeWithAndWithoutADevice) {
    for (const SoundOutput output : {SoundOutput::Loopback, SoundOutput::None}) {
        options.sound = output;
        Restart();
        Clock::SetScale(0);
        // Half the pitch stretches the one second tone to two seconds, which the checks at 1.95
        // and 2.05 seconds enclose. Time is frozen by then, so the clip must not follow the scaled
        // clock.
        const SoundEmitter& radio = Playing(kTone, "pitch: 0.5");
        RunSeconds(1.95f);
        EXPECT_TRUE(radio.IsPlaying());
        RunSeconds(0.1f);
        EXPECT_FALSE(radio.IsPlaying());
    }
}

TEST_F(SoundTest, LoopsJoinWithoutAGapOrAClick) {
    for (const char* clip : {kTone, kLongTone}) {
        SoundEmitter& radio = Playing(clip, "loop: true");
        RunSeconds(6.5f);
        const Heard seam = Listen(1);
        // The long clip lasts seven seconds, so this second spans its seam: nearly half a second
        // of 1000 Hz, then 500 Hz from the start again. An even split would give 750; the settling
        // frame moves the window on and lowers that to about 742.
        EXPECT_NEAR(seam.hertz, clip == kTone ? 500 : 742, 10);
        EXPECT_LT(seam.steepest, 0.2f * seam.left);
        // Otherwise this loop would sound on into the next clip's measurement.
        radio.Stop();
    }
}

TEST_F(SoundTest, AStreamRunsOnUnheardRecoversFromALongFrameAndEnds) {
    SoundEmitter& radio = Playing(kLongTone, "volume: 0");
    RunSeconds(3.5f);
    radio.volume = 1;
    // Heard from 3.5 to 3.8 seconds, still in the 500 Hz part. A stream that had stood still while
    // silent would not reach the change to 1000 Hz at four seconds in time for the next check.
    EXPECT_NEAR(Listen(0.3f).hertz, 500, 10);
    RunSeconds(0.3f);
    EXPECT_NEAR(Listen().hertz, 1000, 15);
    RunSeconds(3);
    EXPECT_FALSE(radio.IsPlaying());
    EXPECT_LT(Listen().left, 0.001f);

    radio.Play();
    RunFrames();
    // Five seconds are rendered with no frame in between to supply the stream. Hearing 500 Hz
    // afterwards means that it went on from where it ran dry; at five seconds into the clip it
    // would be 1000 Hz.
    SoundDevice::Render(5);
    EXPECT_NEAR(Listen().hertz, 500, 15);
}

TEST_F(SoundTest, OneShotsAddToTheClipAndStopWithTheNode) {
    SoundEmitter& radio = Playing(kTone);
    radio.PlayOnce(radio.Clip());
    const float both = Listen().left;
    radio.SetClip({});
    // Clip and one-shot started together, so their peaks added up. Taking the clip away leaves the
    // one-shot, at half the level, and IsPlaying does not count it.
    EXPECT_NEAR(Listen().left, both / 2, 0.01f);
    EXPECT_FALSE(radio.IsPlaying());
    radio.GetNode().SetActive(false);
    EXPECT_LT(Listen().left, 0.001f);
}

TEST_F(SoundTest, AnEmitterThatFellSilentIsHeardAgain) {
    SoundEmitter& radio = Playing(kTone);
    const float full = Listen().left;
    RunSeconds(1.2f);
    EXPECT_LT(Listen().left, 0.001f) << "the tone ended";

    radio.PlayOnce(radio.Clip());
    EXPECT_NEAR(Listen().left, full, 0.01f);
    radio.Stop();
    EXPECT_LT(Listen().left, 0.001f);
    radio.GetNode().SetActive(false);
    radio.GetNode().SetActive(true);
    EXPECT_NEAR(Listen().left, full, 0.01f) << "it plays on enable";
    radio.Stop();
    radio.Play();
    EXPECT_NEAR(Listen().left, full, 0.01f);
}

TEST_F(SoundTest, PlacedSoundsFollowTheEarEnabledLast) {
    SoundEmitter& radio = Playing(kTone, "loop: true");
    const float full = Listen().left;
    radio.spatialBlend = 1;
    EXPECT_LT(Listen().left, 0.001f) << "nobody listens";

    // The radio stands at the origin, three units to the right of this ear.
    Load("{name: Beside, position: [-3, 0, -10], components: {Ear: {}}}");
    const Heard fromTheRight = Listen();
    EXPECT_GT(fromTheRight.right, 1.5f * fromTheRight.left);

    const Ref<Node> above = Load("{name: Above, position: [0, 8], components: {Ear: {}}}");
    EXPECT_NEAR(Listen().left, full / 4, 0.01f);
    above->SetPosition(Vec2(0, 20));
    // From 20 units away the placed half adds nothing, so what remains is the unplaced half at its
    // full level.
    radio.spatialBlend = 0.5f;
    EXPECT_NEAR(Listen().left, full / 2, 0.01f);

    radio.spatialBlend = 1;
    // With the later ear disabled, the one beside the radio takes over again.
    above->Get<Ear>()->SetEnabled(false);
    EXPECT_NEAR(Listen().right, fromTheRight.right, 0.01f);
}

TEST_F(SoundTest, PointSoundsAreHeardNearbyAndInMenusAnywhere) {
    Load("{name: Camera, components: {Ear: {}}}");
    const std::tuple<Vec2, const char*, bool> cases[] = {
        {{1, 0}, "Objects", true}, {{640, 360}, "Objects", false}, {{640, 360}, "Interface", true}};
    for (const auto& [position, group, audible] : cases) {
        Sounds::PlayAt(Assets::Load<SoundClip>(kTone), position, group);
        // Listening for longer than the one second tone keeps a case from running into the next.
        EXPECT_EQ(Listen(1.1f).right > 0.25f, audible) << group;
    }
}

TEST_F(SoundTest, MixerParametersTurnTheirGroupsDown) {
    SoundEmitter& radio = Playing(kTone, "loop: true");
    const float full = Listen().left;
    SoundMixer& mixer = *Sounds::Mixer();
    mixer.SetDecibels("soundVolume", -20);
    mixer.SetDecibels("musicVolume", -12.04f);
    mixer.SetDecibels("uiVolume", SoundMixer::kSilence);
    // A gain is 10 to the power of decibels / 20: -20 gives 0.1 and -12.04 gives 0.25. The level
    // music comes out three times as loud as the menu music.
    const std::pair<const char*, float> gains[] = {{"", 0.1f},           {"Objects", 0.1f},     {"Ambience", 0.1f},
                                                   {"MenuMusic", 0.25f}, {"LevelMusic", 0.75f}, {"Interface", 0.f}};
    for (const auto& [group, gain] : gains) {
        radio.group = group;
        EXPECT_NEAR(Listen().left, full * gain, 0.005f) << group;
    }

    radio.group = "Nonsense";
    RunFrames(3);
    // Three frames with the unknown group report it once, not once a frame.
    EXPECT_EQ(ExpectError("no group \"Nonsense\""), 1);
}

TEST_F(SoundTest, ABrokenFileIsAnErrorThatNamesIt) {
    const std::string whole = Files::Read(kLongTone).value();
    // Every Ogg page starts with "OggS", so cutting at the last one removes the final page and
    // leaves a stream without its end.
    const std::pair<std::string, std::string> files[] = {
        {"empty.ogg", ""}, {"text.ogg", "woof"}, {"cut.ogg", whole.substr(0, whole.rfind("OggS"))}};
    for (const auto& [name, bytes] : files) {
        WriteFile(name, bytes);
        EXPECT_THAT([&] { Assets::Load<SoundClip>(name); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(name)));
    }
}

TEST_F(SoundTest, SteadyPlayingAllocatesNothing) {
    Playing(kTone, "loop: true");
    Playing(kLongTone, "loop: true");
    // Whatever is allocated on starting up has to happen before the count is taken.
    RunFrames(2);
    const auto before = AllocationCount();
    for (int frame = 0; frame < 120; ++frame) {
        // Called directly, so that allocations elsewhere in a frame do not count.
        SoundEmitter::AdvanceAll(kFrame);
    }
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace engine
