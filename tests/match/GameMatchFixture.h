#pragma once
// The headless match scene with a game controller beside it: the sound sources (recorded by the
// silent audio backend), the goal particles, the match camera, the referee with his template and
// materials, and the score. Game time runs at scale 1, so Seconds() counts game seconds.

#include <memory>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "game/GameController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/store/PreferenceStore.h"
#include "players/BallObject.h"
#include "players/RefereeController.h"
#include "scenes/CharacterControllers.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/SceneLayers.h"

namespace football {

class GameMatchFixture : public MatchFixture {
  protected:
    static constexpr int kSoundSources = 7;
    static constexpr int kSkins = 7;
    static constexpr int kEyes = 4;

    platform::SilentAudioBackend* silent = nullptr;
    std::unique_ptr<platform::AudioSystem> audio;
    GameController* game = nullptr;
    SmoothFollow* camera = nullptr;
    BallObject* ball = nullptr;
    platform::SceneObject* referee = nullptr;

    void SetUp() override {
        platform::PreferenceStore::UseMemory();
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        silent = backend.get();
        audio = std::make_unique<platform::AudioSystem>(engine, std::move(backend));
        engine.RegisterScene(0, "Title", [](platform::Scene&) {});
        engine.RegisterScene(1, "Match", [](platform::Scene& s) {
            // The game controller first: the referee takes it in his activation step.
            GameController* g = AddGame(s);
            HeadlessMatchScene::Build(s);
            g->RefereeParent = s.Find("Referee");
        });
        engine.LoadScene(1);
        engine.Frame(kFrame);
        engine.time().scale = 1.0;  // the game controller set the playing speed
        mc = MatchController::instance;
        game = GameController::instance;
        ASSERT_TRUE(mc && game);
        camera = game->cameraSmoothFollow;
        ball = mc->Ball();
        referee = game->RefereeParent;
        ASSERT_TRUE(camera && ball && referee);
        silent->Clear();
    }
    void TearDown() override { platform::PreferenceStore::Reset(); }

    // Times sound source i was started since the fixture was set up.
    int Plays(int i) const {
        return silent->Count(platform::AudioEvent::Kind::Play, "Sound " + std::to_string(i));
    }
    static bool Triggered(PlayerController* p, const std::string& trigger) {
        auto* a = p->object()->GetComponentInChildren<platform::Animator>(true);
        return a && a->IsTriggerSet(trigger);
    }

  private:
    static GameController* AddGame(platform::Scene& s) {
        auto* g = s.CreateObject("GameController")->AddComponent<GameController>();
        platform::SceneObject* sounds = s.CreateObject("Sounds");
        const std::vector<float> tone(4410, 0.2f);
        for (int i = 0; i < kSoundSources; ++i) {
            auto* source = sounds->CreateChild("Sound " + std::to_string(i))
                               ->AddComponent<platform::AudioSource>();
            source->clip = platform::AudioClip::FromFloat("tone " + std::to_string(i), tone, 1);
            g->AudioSources.push_back(source);
        }
        g->GoalParticles =
            s.CreateObject("Goal particles")->AddComponent<platform::ParticleEffect>();
        platform::SceneObject* cam = s.CreateObject("Camera");
        cam->SetPosition(platform::Vec3(0.0f, 20.0f, -50.0f));
        g->cameraSmoothFollow = cam->AddComponent<SmoothFollow>();
        g->cameraSmoothFollow->isActive = true;

        // The referee's template: a figure with its animator and one body mesh.
        for (int i = 0; i < kSkins; ++i)
            g->PlayerBodyType0Materials.push_back(std::make_shared<platform::Material>());
        for (int i = 0; i < kEyes; ++i)
            g->PlayerEyesMaterials.push_back(std::make_shared<platform::Material>());
        std::string error;
        const auto controllers =
            CharacterControllers::Load(CharacterControllers::DefaultDirectory(), error);
        platform::SceneObject* figure = s.CreateTemplate("Referee figure");
        figure->AddComponent<platform::Animator>(controllers.referee);
        platform::SceneObject* body = figure->CreateChild("Body");
        body->SetLayer(layers::kBody);
        body->AddComponent<platform::MeshRenderer>(nullptr);
        g->CharacterTemplates.assign(7, nullptr);
        g->CharacterTemplates[RefereeController::kRefereeTemplate] = figure;
        return g;
    }
};

}  // namespace football
