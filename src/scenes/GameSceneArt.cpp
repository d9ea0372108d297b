#include "scenes/GameSceneArt.h"

#include <array>
#include <memory>

#include "art/CharacterMaterials.h"
#include "art/CharacterTemplates.h"
#include "art/ClipRegistration.h"
#include "art/GameSounds.h"
#include "art/GoalParticles.h"
#include "art/Stadium.h"
#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "scenes/CharacterControllers.h"
#include "scenes/TeamArtwork.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/TeamDatabase.h"

namespace football {
namespace {

// Names of the sound sources, by index.
constexpr const char* kSourceNames[art::kSoundSourceCount] = {
    "MenuMusic", "MatchAmbience", "Whistle", "EndWhistle", "Kick", "GoalCheer", "FrameHit"};

using Clipset = std::array<std::shared_ptr<const platform::AudioClip>, art::kSoundSourceCount>;

// Synthesised once per run, on first play, and not at all for a backend nobody hears (headless
// runs, tests): the clips keep their lengths, so playback ends and loops on the same frames.
const Clipset& Clips() {
    const platform::AudioSystem* system = platform::AudioSystem::Current();
    if (system && !system->audible()) {
        static const Clipset silent = [] {
            Clipset out;
            const auto shapes = art::GameSoundShapes();
            for (int i = 0; i < art::kSoundSourceCount; ++i) {
                const auto& shape = shapes[static_cast<std::size_t>(i)];
                out[static_cast<std::size_t>(i)] =
                    platform::AudioClip::Silent(kSourceNames[i], shape.frames, shape.channels);
            }
            return out;
        }();
        return silent;
    }
    // Aloud, each is synthesised when it first plays: the title needs only its music.
    static const Clipset clips = [] {
        Clipset out;
        const auto shapes = art::GameSoundShapes();
        for (int i = 0; i < art::kSoundSourceCount; ++i) {
            const auto& shape = shapes[static_cast<std::size_t>(i)];
            out[static_cast<std::size_t>(i)] = platform::AudioClip::Deferred(
                kSourceNames[i], shape.frames, shape.channels,
                [i] { return art::GenerateGameSound(static_cast<art::Sound>(i)).samples; });
        }
        return out;
    }();
    return clips;
}

art::PitchMarkings Markings() {
    using namespace pitch;
    art::PitchMarkings m;
    m.halfLength = kGoalLineX;
    m.halfWidth = kTouchLineZ;
    m.centreCircleRadius = kCentreCircleRadius;
    m.penaltySpotDistance = kPenaltySpotDistance;
    m.penaltyAreaDepth = kPenaltyAreaDepth;
    m.penaltyAreaHalfWidth = kPenaltyAreaHalfWidth;
    m.goalAreaDepth = kGoalAreaDepth;
    m.goalAreaHalfWidth = kGoalAreaHalfWidth;
    m.cornerArcRadius = kCornerArcRadius;
    m.goalHalfWidth = kGoalHalfWidth;
    m.goalHeight = kGoalHeight;
    m.goalDepth = kGoalDepth;
    m.postRadius = kPostRadius;
    return m;
}

template <class Array>
std::vector<platform::MaterialPtr> ToVector(const Array& a) {
    return std::vector<platform::MaterialPtr>(a.begin(), a.end());
}

}  // namespace

void BuildGameSceneArt(platform::Scene& scene, GameController& game) {
    const art::CharacterMaterials m = art::CharacterMaterials::Make();
    game.PlayerBodyType0Materials = ToVector(m.skins);
    game.PlayerEyesMaterials = ToVector(m.eyes);
    game.PlayerHairMaterials = ToVector(m.hairs);
    game.PlayerBootsMaterials = ToVector(m.boots);
    game.HomeTeamMaterials = ToVector(m.homeKit);
    game.AwayTeamMaterials = ToVector(m.awayKit);
    game.HomeBodyMaterial = m.homeBody;
    game.AwayBodyMaterial = m.awayBody;
    game.HomeHairMaterial = m.homeHair;
    game.AwayHairMaterial = m.awayHair;

    // Each figure carries the animator of its kind; the clips are registered once per run.
    static const bool clipsRegistered = [] {
        art::RegisterAnimationClips(platform::ClipLibrary::Global());
        return true;
    }();
    (void)clipsRegistered;
    // main refuses to start when they are missing or broken; a test scene just logs it.
    static const bool reported = [] {
        if (!CharacterControllers::InstalledError().empty())
            platform::DebugLog("art: " + CharacterControllers::InstalledError());
        return true;
    }();
    (void)reported;
    const auto templates = art::CharacterTemplates::Build(
        scene, m, [](platform::SceneObject& model, art::CharacterKind kind) {
            if (auto controller =
                    CharacterControllers::Installed().ForTemplate(static_cast<int>(kind)))
                model.AddComponent<platform::Animator>(controller);
        });
    game.CharacterTemplates.assign(templates.begin(), templates.end());

    platform::SceneObject* audio = scene.CreateObject("AudioSources");
    for (int i = 0; i < art::kSoundSourceCount; ++i) {
        auto* source = audio->CreateChild(kSourceNames[i])->AddComponent<platform::AudioSource>();
        source->clip = Clips()[static_cast<std::size_t>(i)];
        // Music and the crowd loop; the rest are one-shots.
        source->loop = i <= 1;
        source->group = i == 0 ? platform::AudioGroup::Music : platform::AudioGroup::Effects;
        source->continueAcrossScenes = i == 0;  // the title's music goes on into the menus
        game.AudioSources.push_back(source);
    }
}

platform::AudioSource* BuildMenuMusic(platform::Scene& scene) {
    auto* source = scene.CreateObject(kSourceNames[0])->AddComponent<platform::AudioSource>();
    source->clip = Clips()[0];
    source->loop = true;
    source->group = platform::AudioGroup::Music;
    source->continueAcrossScenes = true;
    source->playOnAwake = true;
    return source;
}

void BuildTeamArt(GameController& game, const TeamDatabase& database) {
    if (!game.TeamDataParent) return;
    std::size_t i = 0;
    for (const auto& child : game.TeamDataParent->children()) {
        auto* team = child->GetComponent<TeamDataObject>();
        if (!team || i >= database.teams.size()) continue;
        const TeamArtwork art = TeamArtwork::Make(database.teams[i++]);
        team->TeamLogo.texture = art.logo;
        team->TeamJerseyHomeSprite = art.homeJersey;
        team->TeamJerseyAwaySprite = art.awayJersey;
    }
}

void BuildVenueArt(platform::Scene& scene, GameController& game) {
    art::StadiumOptions venue;
    venue.markings = Markings();
    art::Stadium::Build(scene, nullptr, venue);
    // The confetti rises over the centre of the pitch, in view of every camera pose.
    platform::SceneObject* effects = scene.CreateObject("Effects");
    game.GoalParticles = art::GoalParticles::Add(*effects, {0.0f, 0.5f, 0.0f});
}

}  // namespace football
