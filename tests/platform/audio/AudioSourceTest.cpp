/*
 * Checks how sound sources, their clips and the mixing system behave, with no sound device
 * involved: a recording backend keeps the events, and the tests read them back. Time moves only
 * when a test steps the engine by sixtieths of a second, so positions and clip ends can be worked
 * out exactly. Control goes from a source's calls through the audio system to the backend's event
 * list, while sample values are read from a buffer the test passes to the mixer. The later tests
 * follow voice ids, which let one playback be recognised across frames and scene loads, and clips
 * whose samples are made late.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;
using Kind = AudioEvent::Kind;

namespace {

// Fills the clip with one constant value instead of a wave, so a mixed sample is a plain product
// of levels wherever the position stands. The length in samples is seconds times the rate, cut to
// a whole number: 0.1 s gives 4410.
std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds, float level = 0.5f) {
    std::vector<float> s(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), level);
    return AudioClip::FromFloat(name, s, 1);
}

// The audio system is built on a reference to the engine, so it is declared after it and destroyed
// before it. The three raw pointers own nothing: the backend belongs to the audio system, the two
// sources to the loaded scene.
struct Sound : ::testing::Test {
    Engine engine;
    SilentAudioBackend* silent = nullptr;
    std::unique_ptr<AudioSystem> audio;
    AudioSource* ambience = nullptr;
    AudioSource* whistle = nullptr;

    void SetUp() override {
        auto backend = std::make_unique<SilentAudioBackend>();
        // Taken before the move below, which leaves the local pointer empty.
        silent = backend.get();
        audio = std::make_unique<AudioSystem>(engine, std::move(backend));
        engine.RegisterScene(0, "S", [](Scene& s) {
            s.CreateObject("Ambience")->AddComponent<AudioSource>();
            s.CreateObject("Whistle")->AddComponent<AudioSource>();
        });
        engine.LoadScene(0);
        ambience = engine.scene()->Find("Ambience")->GetComponent<AudioSource>();
        whistle = engine.scene()->Find("Whistle")->GetComponent<AudioSource>();
        ambience->clip = Tone("crowd", 1.0);
        ambience->loop = true;
        whistle->clip = Tone("whistle", 0.1);
    }
    // One step is 1/60 s, or 735 sample frames at 44100 per second, so 60 steps make one second of
    // sound.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
    // Keeps the order of recording but drops events of other sources. A master volume change does
    // not show up in a source's list either, as the first test relies on.
    std::vector<Kind> Kinds(const std::string& source) const {
        std::vector<Kind> k;
        for (const AudioEvent& e : silent->events())
            if (e.source == source) k.push_back(e.kind);
        return k;
    }
};

TEST_F(Sound, SilentBackendRecordsPlayPauseResumeStopAndVolume) {
    // Neither source is given a group here, so this also shows that a new source belongs to the
    // effects group: its volume is halved in the play event.
    audio->SetMasterVolume(AudioGroup::Effects, 0.5f);
    ambience->SetVolume(0.2f);
    ambience->Play();
    EXPECT_TRUE(ambience->isPlaying());
    Frames(3);
    ambience->Pause();
    EXPECT_FALSE(ambience->isPlaying());
    EXPECT_TRUE(ambience->isPaused());
    ambience->Play();  // the game resumes its paused ambience with Play
    EXPECT_TRUE(ambience->isPlaying());
    ambience->Pause();
    ambience->UnPause();
    ambience->Stop();
    ambience->Stop();   // already stopped: nothing more to record
    ambience->Pause();  // not playing: nothing either
    EXPECT_FALSE(ambience->isPlaying());

    EXPECT_EQ(Kinds("Ambience"),
              (std::vector<Kind>{Kind::Volume, Kind::Play, Kind::Pause, Kind::Resume, Kind::Pause,
                                 Kind::Resume, Kind::Stop}));
    // Index 2 because the master volume change and the source's own volume change were recorded
    // before the play.
    const AudioEvent& play = silent->events()[2];
    ASSERT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "crowd");
    EXPECT_FLOAT_EQ(play.volume, 0.2f);
    // The source's 0.2 times the group's 0.5. The event carries both the source's own volume and
    // this product.
    EXPECT_FLOAT_EQ(play.effective, 0.1f);
    EXPECT_TRUE(play.loop);
    EXPECT_EQ(silent->events()[0].kind, Kind::MasterVolume);
    // Going on after a pause counts as a resume, even when it was asked for with Play, so only the
    // first call adds a play event.
    EXPECT_EQ(silent->Count(Kind::Play), 1);
}

TEST_F(Sound, VolumeStaysBetweenZeroAndOne) {
    // NaN needs its own case: it compares false with both bounds, so an ordinary clamp would let
    // it through. The results are either the input itself or an exact bound, which is why exact
    // comparison works.
    const struct {
        float in, out;
    } cases[] = {{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        ambience->SetVolume(c.in);
        EXPECT_EQ(ambience->volume(), c.out) << c.in;
    }
}

TEST_F(Sound, PauseHoldsThePositionAndStopRewinds) {
    engine.time().scale = 0.0f;  // sound runs on real time: a paused game still hears music
    ambience->Play();
    // 30 steps of 1/60 s bring the position to 0.5 s.
    Frames(30);
    EXPECT_NEAR(ambience->time(), 0.5, 1e-4);
    ambience->Pause();
    Frames(30);
    EXPECT_NEAR(ambience->time(), 0.5, 1e-4);
    ambience->UnPause();
    // 48 steps add 0.8 s to the held 0.5 s; the 1 s loop takes the whole second off 1.3 and leaves
    // 0.3.
    Frames(48);  // 1.3 s into a looping 1 s clip
    EXPECT_NEAR(ambience->time(), 0.3, 1e-4);
    EXPECT_TRUE(ambience->isPlaying());
    ambience->Stop();
    EXPECT_EQ(ambience->time(), 0.0);
    // A stopped source leaves the system's list at once, with no frame needed in between.
    EXPECT_EQ(audio->activeSourceCount(), 0u);
}

TEST_F(Sound, AClipThatDoesNotLoopEndsAfterItsLength) {
    whistle->Play();
    Frames(5);  // 5 * 735 frames of a 4410-frame clip
    EXPECT_TRUE(whistle->isPlaying());
    // The sixth step reaches 6 * 735 = 4410, exactly the clip's length, and that already counts as
    // the end. It is recorded as an end, not as a stop.
    Frames(1);
    EXPECT_FALSE(whistle->isPlaying());
    EXPECT_EQ(silent->Last("Whistle")->kind, Kind::End);
    whistle->Play();  // and plays again from the start
    EXPECT_TRUE(whistle->isPlaying());
    EXPECT_EQ(whistle->time(), 0.0);
}

TEST_F(Sound, ASilentClipEndsAndLoopsLikeTheRealOneAndMixesAsSilence) {
    // The same 4410 frames as the tone in the fixture, so the end must fall on the sixth step here
    // too.
    whistle->clip = AudioClip::Silent("whistle", 4410, 1);
    ASSERT_TRUE(whistle->clip);
    EXPECT_TRUE(whistle->clip->silent());
    whistle->Play();
    Frames(5);
    EXPECT_TRUE(whistle->isPlaying());
    Frames(1);
    EXPECT_EQ(silent->Last("Whistle")->kind, Kind::End);  // on the same frame as the tone
    ambience->clip = AudioClip::Silent("crowd", 3, 2);
    ambience->Play();
    // Starts at full level, so the zeros expected below prove that the mixer overwrites the buffer
    // and does not add to what it finds there.
    std::vector<float> out(8 * 2, 1.0f);
    audio->Mix(out.data(), 8);  // wraps the 3-frame loop twice
    EXPECT_EQ(out, std::vector<float>(16, 0.0f));
    EXPECT_TRUE(ambience->isPlaying());
    // No frames, or more than two channels, gives a null clip.
    EXPECT_FALSE(AudioClip::Silent("none", 0, 1));
    EXPECT_FALSE(AudioClip::Silent("odd", 10, 3));
}

TEST_F(Sound, PlayWithoutAClipOrOnAnInactiveObjectIsRefusedWithALogLine) {
    LogCapture log;
    whistle->clip = nullptr;
    whistle->Play();
    EXPECT_FALSE(whistle->isPlaying());
    EXPECT_TRUE(log.Contains("audio: sound source \"Whistle\" has no clip to play"));

    ambience->object()->SetActive(false);
    ambience->Play();
    EXPECT_FALSE(ambience->isPlaying());
    EXPECT_TRUE(log.Contains("audio: sound source \"Ambience\" is inactive and cannot play"));
    // A refused play leaves no event behind, only the log line.
    EXPECT_EQ(silent->Count(Kind::Play), 0);
}

TEST_F(Sound, ActivationPlaysOnAwakeAndDeactivationOrDestructionStops) {
    ambience->playOnAwake = true;
    // The scene is already active when the flag is set, so the object is switched off and on to
    // set it off. Switching off a source that is not playing records nothing, hence just one stop
    // in the list below.
    ambience->object()->SetActive(false);
    ambience->object()->SetActive(true);
    EXPECT_TRUE(ambience->isPlaying());
    ambience->object()->SetActive(false);
    EXPECT_FALSE(ambience->isPlaying());
    EXPECT_EQ(Kinds("Ambience"), (std::vector<Kind>{Kind::Play, Kind::Stop}));

    whistle->Play();
    // The whistle pointer must not be used after this line.
    engine.scene()->Destroy(whistle->object());
    Frames(1);
    EXPECT_EQ(audio->activeSourceCount(), 0u);  // no dangling source left in the mixer
    // More frames after the removal, so that a source pointer still held by the system would be
    // used here and show itself.
    Frames(10);
}

TEST_F(Sound, AClonedSourceKeepsItsSettingsButStartsStopped) {
    ambience->SetVolume(0.3f);
    ambience->Play();
    SceneObject* copy = engine.scene()->Instantiate(*ambience->object(), nullptr);
    AudioSource* clone = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(clone->isPlaying());
    // Compares the pointers: both sources share one clip, the samples are not copied.
    EXPECT_EQ(clone->clip, ambience->clip);
    EXPECT_TRUE(clone->loop);
    EXPECT_FLOAT_EQ(clone->volume(), 0.3f);
}

TEST_F(Sound, MixAppliesVolumesPerGroupAndClipsTheSum) {
    std::vector<float> out(4 * 2);
    whistle->SetVolume(0.5f);
    audio->SetMasterVolume(AudioGroup::Effects, 0.5f);
    whistle->Play();
    audio->Mix(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 0.125f);  // mono 0.5 into both sides, times 0.5, times 0.5
    EXPECT_FLOAT_EQ(out[1], 0.125f);

    // Two stereo frames, left 0.25 and right -0.75, so swapped or merged sides would show in the
    // sums.
    const float lr[] = {0.25f, -0.75f, 0.25f, -0.75f};
    ambience->clip = AudioClip::FromFloat("stereo", lr, 2);
    ambience->group = AudioGroup::Music;
    ambience->Play();
    audio->SetMasterVolume(AudioGroup::Music, 0.0f);
    audio->Mix(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 0.125f);  // music muted, effects unchanged
    audio->SetMasterVolume(AudioGroup::Music, 1.0f);
    audio->Mix(out.data(), 4);  // the 2-frame loop wraps inside one mix
    for (int i = 0; i < 4; ++i) {
        // Left is 0.25 of music plus the whistle's 0.125; right is -0.75 plus 0.125, or -0.625.
        // The whistle still adds its share, as only a few of its 4410 frames have been used.
        EXPECT_FLOAT_EQ(out[2 * i], 0.375f);
        EXPECT_FLOAT_EQ(out[2 * i + 1], 0.125f - 0.75f);
    }

    whistle->clip = Tone("loud", 0.1, 1.0f);
    whistle->SetVolume(1.0f);
    audio->SetMasterVolume(AudioGroup::Effects, 1.0f);
    whistle->Play();
    ambience->clip = Tone("loud too", 0.1, 1.0f);
    ambience->Play();
    audio->Mix(out.data(), 4);
    // Two full-level sounds add up to 2.0, and the output is held at 1.0.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST_F(Sound, VoicesNameEachPlaybackAndRestartsOrStopsAreHandedOn) {
    // What a device mixing on its own thread is told: one voice per playback.
    std::vector<AudioVoice> voices;
    ambience->Play();
    whistle->Play();
    audio->ListVoices(voices);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(audio->startedVoices().size(), 2u);
    // The test counts on the order of the list: ambience, played first, is at 0 and the whistle at
    // 1, also after the whistle's restart.
    const std::uint64_t first = voices[1].id;
    whistle->Play();  // from the start again: a new voice, the old one cut
    audio->ListVoices(voices);
    EXPECT_NE(voices[1].id, first);
    ASSERT_EQ(audio->stoppedVoices().size(), 1u);
    EXPECT_EQ(audio->stoppedVoices()[0], first);
    ambience->Pause();
    audio->ListVoices(voices);
    // A paused voice stays in the list with its flag set, so it is not mistaken for one that has
    // stopped.
    EXPECT_TRUE(voices[0].paused);
    Frames(1);  // handed to the backend, then cleared
    EXPECT_TRUE(audio->startedVoices().empty());
    EXPECT_TRUE(audio->stoppedVoices().empty());
}

// The menu music plays on the title and goes on, not from its start, in the next scene.
TEST(SoundAcrossScenes, AMarkedSourceHandsItsSoundToTheNextScenesSourceOfThatClip) {
    Engine engine;
    auto backend = std::make_unique<SilentAudioBackend>();
    SilentAudioBackend* silent = backend.get();
    AudioSystem audio(engine, std::move(backend));
    const std::shared_ptr<const AudioClip> music = Tone("music", 10.0);
    // The inner function runs only when its scene is loaded, after this call has returned, so it
    // holds the clip and the mark by value.
    auto scene = [&engine, music](int index, const char* name, bool marked) {
        engine.RegisterScene(index, name, [music, marked](Scene& s) {
            auto* source = s.CreateObject("Music")->AddComponent<AudioSource>();
            source->clip = music;
            source->loop = true;
            source->group = AudioGroup::Music;
            source->continueAcrossScenes = marked;
            source->playOnAwake = true;
            // A second source with the same clip that is neither marked nor playing. It must not
            // take over the music, and it adds no voice to the counts below.
            s.CreateObject("Crowd")->AddComponent<AudioSource>()->clip = music;
        });
    };
    scene(0, "Title", true);
    scene(1, "Game", true);
    scene(2, "Unmarked", false);
    engine.RegisterScene(3, "Silent", [](Scene&) {});
    // Looked up anew after a load, because each scene builds its own source under the same name.
    auto source = [&engine](const char* name) {
        return engine.scene()->Find(name)->GetComponent<AudioSource>();
    };
    auto voices = [&audio] {
        std::vector<AudioVoice> v;
        audio.ListVoices(v);
        return v;
    };

    engine.LoadScene(0);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    const std::uint64_t voice = voices().at(0).id;
    engine.LoadScene(1);
    AudioSource* taken = source("Music");
    EXPECT_TRUE(taken->isPlaying());
    EXPECT_NEAR(taken->time(), 1.0, 0.01);  // where the title left it
    engine.Frame(1.0 / 60);
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].id, voice);  // the device keeps mixing the same voice
    // The takeover is recorded as a play of the new source, so there is one for the title and one
    // for the game, with no stop between them although the sound never broke off.
    EXPECT_EQ(silent->Count(AudioEvent::Kind::Play, "Music"), 2);
    EXPECT_EQ(silent->Count(AudioEvent::Kind::Stop, "Music"), 0);

    // A source of another clip, or an unmarked one, starts afresh.
    engine.LoadScene(2);
    // The source in the game scene was marked, this one is not: the mark on the new source decides
    // too, even with the same clip.
    EXPECT_NEAR(source("Music")->time(), 0.0, 1e-9);
    engine.Frame(1.0 / 60);
    EXPECT_NE(voices().at(0).id, voice);

    // Nobody takes it over: it stops after the new scene's first frame.
    engine.LoadScene(0);
    engine.Frame(1.0 / 60);
    engine.LoadScene(3);
    // Straight after the load the old sound is still held, which gives the new scene's sources
    // until the end of the first frame to claim it.
    EXPECT_EQ(audio.activeSourceCount(), 1u);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(audio.activeSourceCount(), 0u);
    EXPECT_TRUE(voices().empty());
}

// A deferred clip is synthesised once, when it first plays, and everything the device is
// handed is made by then: a clip put on a source that already plays is made by the frame's end.
TEST_F(Sound, DeferredClipsAreMadeOnceWhenFirstPlayedAndKeepTheirLength) {
    // Counts the calls for both clips that share this maker, so it reads 1 after the first clip
    // and 2 after the second.
    int made = 0;
    auto make = [&made] {
        ++made;
        return std::vector<float>{0.25f, 2.0f, std::numeric_limits<float>::quiet_NaN(), -0.5f};
    };
    auto clip = AudioClip::Deferred("later", 4, 1, make);
    ASSERT_TRUE(clip);
    // The length is known from the arguments before any sample exists; until then the clip reports
    // itself as silent.
    EXPECT_EQ(clip->frames(), 4u);
    EXPECT_FALSE(clip->prepared());
    EXPECT_TRUE(clip->silent());
    whistle->clip = clip;
    whistle->Play();
    EXPECT_EQ(made, 1);
    // Made samples are put in range like given ones: 2.0 becomes 1.0 and NaN becomes 0.
    EXPECT_EQ(std::vector<float>(clip->samples().begin(), clip->samples().end()),
              (std::vector<float>{0.25f, 1.0f, 0.0f, -0.5f}));
    whistle->Play();
    Frames(2);
    EXPECT_EQ(made, 1);

    auto swapped = AudioClip::Deferred("swapped", 4, 1, make);
    ambience->Play();
    // Set after Play, so that call cannot have made this clip; the frame has to.
    ambience->clip = swapped;
    Frames(1);
    EXPECT_TRUE(swapped->prepared());
    EXPECT_EQ(made, 2);

    // A maker that gives another length is logged; the clip keeps its length, silent.
    LogCapture log;
    auto wrong = AudioClip::Deferred("wrong", 8, 1, [] { return std::vector<float>(3, 0.1f); });
    whistle->clip = wrong;
    whistle->Play();
    EXPECT_TRUE(wrong->prepared());
    EXPECT_TRUE(wrong->silent());
    EXPECT_EQ(wrong->frames(), 8u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("\"wrong\" made 3 samples instead of 8"), std::string::npos)
        << log.Lines()[0];
}

// A window's first picture does not wait for its music: while synthesis is held, a deferred
// clip is not made, its source waits at the start and the device is handed nothing of it.
TEST_F(Sound, HeldSynthesisKeepsTheSourceAtItsStartUntilTheSamplesAreMade) {
    int made = 0;
    auto clip = AudioClip::Deferred("music", AudioClip::kSampleRate, 1, [&made] {
        ++made;
        return std::vector<float>(AudioClip::kSampleRate, 0.5f);
    });
    ambience->clip = clip;
    audio->HoldSynthesis(true);
    ambience->Play();
    Frames(5);
    std::vector<AudioVoice> listed;
    audio->ListVoices(listed);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_EQ(ambience->time(), 0.0);
    EXPECT_TRUE(listed.empty());
    // The play is recorded when it is asked for, not when the samples arrive.
    EXPECT_EQ(Kinds("Ambience"), std::vector<Kind>{Kind::Play});

    audio->HoldSynthesis(false);
    Frames(1);  // made in this frame, listed from its first frame
    audio->ListVoices(listed);
    EXPECT_EQ(made, 1);
    // The frame that makes the samples does not move the position, otherwise the first 1/60 s of
    // the clip would be skipped.
    EXPECT_EQ(ambience->time(), 0.0);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].clip, clip);
    Frames(1);
    EXPECT_NEAR(ambience->time(), 1.0 / 60, 1e-4);
    EXPECT_EQ(made, 1);
}

TEST(AudioClipMaking, ConvertsSamplesAndRefusesBadShapes) {
    // Samples are divided by 32768: -32768 gives exactly -1, 16384 gives 0.5, and 32767 stays just
    // under 1.
    const std::int16_t pcm[] = {-32768, 16384, 0, 32767};
    auto clip = AudioClip::FromInt16("pcm", pcm, 2);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_FLOAT_EQ(clip->samples()[0], -1.0f);
    EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
    EXPECT_LT(clip->samples()[3], 1.0f);

    // Finite values are clamped to the nearer bound, but infinity becomes 0 like NaN, not 1.
    const float wild[] = {2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    auto tamed = AudioClip::FromFloat("wild", wild, 1);
    ASSERT_TRUE(tamed);
    EXPECT_EQ(std::vector<float>(tamed->samples().begin(), tamed->samples().end()),
              (std::vector<float>{1.0f, -1.0f, 0.0f, 0.0f}));

    struct Bad {
        std::size_t count;
        int channels;
        const char* why;
    };
    // Four samples do not divide into three channels either, yet the message expected is the one
    // about the channel count. That check has to come first, since a remainder by 0 channels is
    // undefined.
    const Bad bad[] = {{0, 1, "no samples"},
                       {3, 2, "3 samples do not make whole stereo frames"},
                       {4, 3, "3 channels"},
                       {4, 0, "0 channels"}};
    for (const Bad& b : bad) {
        // A new capture for each case, so the count of one line below covers this case alone.
        LogCapture log;
        const std::vector<float> s(b.count, 0.1f);
        EXPECT_FALSE(AudioClip::FromFloat("bad", s, b.channels)) << b.why;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(b.why), std::string::npos) << log.Lines()[0];
    }
}

}  // namespace
