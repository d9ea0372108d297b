/*
 * Plays the title scene on a silent audio device, moves on to the game scene and checks that the
 * music keeps sounding on the same voice, at the same gain and from the same position. The fixture
 * hands the device to an audio system on the engine, frames of a sixtieth of a second move
 * playback on, and the voices listed in each scene are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../game/GameSceneFixture.h"
#include "game/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "scenes/TitleScene.h"

namespace football {
namespace {

class MenuMusic : public testing::GameSceneFixture {
  protected:
    // Not owned: SetUp moves the backend into the audio system, so this pointer is good only while
    // audio lives.
    platform::SilentAudioBackend* silent = nullptr;
    std::unique_ptr<platform::AudioSystem> audio;

    void SetUp() override {
        GameSceneFixture::SetUp();
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        silent = backend.get();
        audio = std::make_unique<platform::AudioSystem>(engine, std::move(backend));
    }
    std::vector<platform::AudioVoice> Voices() const {
        std::vector<platform::AudioVoice> v;
        audio->ListVoices(v);
        return v;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
};

TEST_F(MenuMusic, StartsOnTheTitleAndGoesOnIntoTheMenusWithoutARestart) {
    audio->SetMasterVolume(platform::AudioGroup::Music, 0.4f);  // as the settings apply it
    RegisterScenes(engine, testing::LoadTeamDatabase("cup.json"));
    engine.LoadScene(kTitleSceneIndex);
    Frames(60);
    std::vector<platform::AudioVoice> title = Voices();
    ASSERT_EQ(title.size(), 1u);
    EXPECT_TRUE(title[0].loop);
    EXPECT_FLOAT_EQ(title[0].gain, 0.4f);

    engine.LoadScene(kGameSceneIndex);  // PLAY
    Frames(2);
    platform::AudioSource* music =
        GameController::instance->Audio(GameController::kMenuMusicSource);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isPlaying());
    // The 60 title frames and the 2 after the load make 62 / 60, about 1.033 s; a restarted clip
    // would stand near 0.033 s.
    EXPECT_NEAR(music->time(), 62.0 / 60, 1e-3);  // where the title left it
    std::vector<platform::AudioVoice> menus = Voices();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].id, title[0].id);  // the device mixes on the same voice
    EXPECT_FLOAT_EQ(menus[0].gain, 0.4f);
    EXPECT_EQ(silent->Count(platform::AudioEvent::Kind::Stop, "MenuMusic"), 0);
}

}  // namespace
}  // namespace football
