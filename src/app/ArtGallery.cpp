/*
 * Builds a series of still scenes, renders each through an SDL backend and writes the pixels out
 * as PNG files. RunArtGallery checks the directory and the team list, then Gallery::Run opens the
 * backend and calls Shoot once per rendered picture. Shoot registers a scene whose callback first
 * fills figures_ with new materials and templates and then calls the picture's own method, so
 * methods that place figures depend on that order. TeamSheet works differently: it paints crests
 * and kits straight into an image in memory. A failed picture is counted and the next one is still
 * tried.
 */
#include "app/ArtGallery.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art/AnimationClips.h"
#include "art/BallMesh.h"
#include "art/Canvas.h"
#include "art/CeremonyScenery.h"
#include "art/CharacterTemplates.h"
#include "art/CrestImage.h"
#include "art/HighlightEffects.h"
#include "art/Image.h"
#include "art/JerseyTexture.h"
#include "art/MaterialMirror.h"
#include "art/Stadium.h"
#include "art/StrokeFont.h"
#include "platform/app/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLabel3D.h"
#include "scenes/TeamArtwork.h"
#include "vocabulary/SceneLayers.h"

namespace football {

using platform::SceneObject;
using platform::Vec3;

namespace {
// The window size asked of the backend. The written pictures take whatever size ReadPixels
// reports.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFootballerHeight = 1.0f;  // footballers' nodes stand this high during play

// Kick-off places of a 4-4-2 for the side that defends -x (mirrored for the other side),
// squad index order: 0 goalkeeper ... 10 the kick-off taker at the centre spot.
const std::array<Vec3, 11> kKickOff{{{-54, 0, 0},
                                     {-40, 0, -24},
                                     {-42, 0, -8},
                                     {-42, 0, 8},
                                     {-40, 0, 24},
                                     {-22, 0, -26},
                                     {-24, 0, -9},
                                     {-24, 0, 9},
                                     {-22, 0, 26},
                                     {-9, 0, -10},
                                     {-0.6f, 0, 1.7f}}};

// The materials and the templates built from them, replaced together for each picture. The
// template pointers own nothing, and their place in the array is the CharacterKind's number.
struct Figures {
    art::CharacterMaterials materials = art::CharacterMaterials::Make();
    std::array<SceneObject*, art::kCharacterTemplateCount> templates{};
};

// Gives a placed figure the looks, name and number of one squad member. The colour fields of the
// record are used directly as indexes, so they must lie within the material lists.
void Dress(SceneObject& figure, const PlayerRecord& p, const art::CharacterMaterials& m,
           platform::Random& random) {
    figure.Visit(true, [&](const SceneObject& o) {
        auto* r = o.GetComponent<platform::MeshRenderer>();
        if (o.layer() == layers::kBody && r) {
            // A copy of the slots is changed and set back whole: slot 0 takes the skin, slot 1 the
            // eyes, and later slots keep what they had.
            auto list = r->materials();
            list[0] = m.skins[static_cast<std::size_t>(p.PlayerSkinColor)];
            list[1] = m.eyes[static_cast<std::size_t>(p.PlayerEyesColor)];
            r->SetMaterials(list);
        }
        // Boot colour is not in the record. It is drawn from the generator passed in, so it
        // depends on how many draws were made before this figure.
        if (o.layer() == layers::kBoots && r)
            r->SetMaterial(m.boots[static_cast<std::size_t>(random.Range(0, art::kBootColours))]);
        if (o.layer() == layers::kHair) {
            // Child k of the hair node is hair style k. The style whose place equals
            // PlayerHairType is shown and the rest are switched off; a number beyond the children
            // leaves no hair showing.
            for (std::size_t k = 0; k < o.childCount(); ++k) {
                SceneObject* style = o.child(k);
                style->SetActive(static_cast<int>(k) == p.PlayerHairType);
                // The colour goes on hidden styles too, so it does not matter which one is active.
                if (auto* hr = style->GetComponent<platform::MeshRenderer>())
                    hr->SetMaterial(m.hairs[static_cast<std::size_t>(p.PlayerHairColor)]);
            }
        }
    });
    if (auto* label = figure.GetComponentInChildren<platform::TextLabel3D>(true))
        label->text = p.PlayerName;
    art::CharacterTemplates::SetShirtNumber(figure, p.PlayerNumber);
    // Material mirrors copy the dressed slots after the frame's updates; do it now for a still.
    for (auto* mirror : figure.GetComponentsInChildren<art::MaterialMirror>(true)) mirror->Apply();
}

// Puts a copy of the template under a new holder. The holder is raised by the footballer's height
// and the model lowered by the same amount, so for a ground point the holder is at y 1 and the
// model's origin is back at y 0. The model is returned; its parent is the holder.
SceneObject* Place(platform::Scene& scene, SceneObject& tmpl, Vec3 at, float yawDegrees) {
    SceneObject* holder = scene.CreateObject(tmpl.name());
    holder->SetLocalPosition(at + Vec3(0, kFootballerHeight, 0));
    SceneObject* model = scene.Instantiate(tmpl, holder);
    model->SetLocalPosition({0, -kFootballerHeight, 0});
    model->SetLocalRotation(platform::Euler(0, yawDegrees, 0));
    return model;
}

void AddCameraAndSun(platform::Scene& scene, Vec3 from, Vec3 to, float fov) {
    SceneObject* cam = scene.CreateObject("Camera");
    cam->SetPosition(from);
    // The position must be set first, because the direction to look in is worked out from it.
    cam->LookAt(to);
    cam->AddComponent<platform::Camera>()->fieldOfView = fov;
    SceneObject* sun = scene.CreateObject("Sun");
    // The direction is mostly downward, leaning towards +x and +z, and is the same for each
    // picture that uses this helper.
    sun->SetRotation(platform::LookRotation(platform::Normalized(Vec3(0.4f, -1.0f, 0.55f))));
    sun->AddComponent<platform::Light>();
}

// Callers place the ball at y 0.22, the same number that is given to the mesh here, so the two
// must be changed together.
SceneObject* AddBall(platform::Scene& scene, Vec3 at) {
    SceneObject* ball = scene.CreateObject("Ball");
    ball->SetPosition(at);
    ball->AddComponent<platform::MeshRenderer>(art::BallMesh::Make(0.22f),
                                               std::vector{platform::Material::Create("ball")});
    ball->AddComponent<platform::BlobShadow>()->radius = 0.3f;
    return ball;
}

// Holds what the pictures share: the teams, one engine for all the scenes, and the figures of the
// scene built last. The team list must not be empty, since the scenes read its first entry.
class Gallery {
  public:
    // The seed goes to the engine, whose generator Dress draws the boot colours from.
    Gallery(std::string dir, TeamDatabase db, std::uint64_t seed)
        : dir_(std::move(dir)), db_(std::move(db)), engine_(seed) {}

    // Gives the process exit code: 1 when the backend fails to open or when at least one picture
    // failed, otherwise 0.
    int Run() {
        platform::WindowSettings settings;
        settings.title = "Football gallery";
        settings.width = kWidth;
        settings.height = kHeight;
        // The frames are stepped by hand for stills, so there is no display rate to wait for.
        settings.vsync = false;
        backend_ = std::make_unique<platform::SdlBackend>(settings);
        if (!backend_->ok()) {
            std::fprintf(stderr, "football: --gallery: no GL context: %s\n",
                         backend_->error().c_str());
            return 1;
        }
        int failures = 0;
        // A false result adds 1 through the negation, so a failure is remembered without stopping
        // the pictures that follow.
        failures += !Shoot("match.png", [this](platform::Scene& s) { MatchScene(s); });
        failures += !Shoot("footballer.png", [this](platform::Scene& s) {
            CloseUp(s, art::CharacterKind::OutfieldHome);
        });
        // CloseUp adds 180 to this yaw. The result is 360, against 200 for the default, which
        // turns the figure's back to the camera.
        failures += !Shoot("footballer-back.png", [this](platform::Scene& s) {
            CloseUp(s, art::CharacterKind::OutfieldAway, 180);
        });
        failures += !Shoot("goalkeeper.png", [this](platform::Scene& s) {
            CloseUp(s, art::CharacterKind::GoalkeeperHome);
        });
        failures += !Shoot("referee.png",
                           [this](platform::Scene& s) { CloseUp(s, art::CharacterKind::Referee); });
        failures += !Shoot("poses.png", [this](platform::Scene& s) { Poses(s, false); });
        failures += !Shoot("goalkeeper-poses.png", [this](platform::Scene& s) { Poses(s, true); });
        failures += !Shoot("ceremony.png", [this](platform::Scene& s) { Ceremony(s); });
        failures += !TeamSheet("teams.png");
        // Closed here, while the engine and the figures still exist, and not left to the order in
        // which the members are destroyed.
        backend_.reset();
        return failures == 0 ? 0 : 1;
    }

  private:
    // Makes one rendered picture. The result is false when the pixels cannot be read back or the
    // file cannot be written, and the path is printed only after a successful write.
    bool Shoot(const std::string& name, std::function<void(platform::Scene&)> build) {
        // A new index for each picture keeps its registration apart from those of earlier
        // pictures.
        const int index = next_++;
        // build is captured by value, so the registered callback does not depend on a parameter
        // that ends with this call.
        engine_.RegisterScene(index, name, [this, build](platform::Scene& s) {
            // The templates belong to scene s, so each scene needs its own set. New materials also
            // drop the kit textures that KitSide set for the picture before.
            figures_ = std::make_unique<Figures>();
            figures_->templates = art::CharacterTemplates::Build(s, figures_->materials);
            build(s);
        });
        engine_.LoadScene(index);
        // Two steps of a sixtieth of a second let the scene's updates run before anything is
        // drawn.
        engine_.Frame(1.0 / 60.0);
        engine_.Frame(1.0 / 60.0);
        platform::Renderer* renderer = backend_->renderer();
        const platform::Vec2 size = backend_->WindowSize();
        // Both sizes are passed because the drawable can hold more pixels than the window has
        // units on a high-density display.
        platform::RenderTarget target{size, backend_->DrawableSize()};
        renderer->Render(engine_.scene(), {}, target);
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        if (!renderer->ReadPixels(rgba, w, h)) return false;
        const std::string path = dir_ + "/" + name;
        const bool ok = platform::WritePng(path, w, h, rgba);
        if (ok) std::printf("%s\n", path.c_str());
        return ok;
    }

    // Works only once figures_ is filled, which means from inside a build function run by Shoot.
    SceneObject* Figure(platform::Scene& s, art::CharacterKind kind, Vec3 at, float yaw) {
        return Place(s, *figures_->templates[static_cast<std::size_t>(kind)], at, yaw);
    }

    // Slot 0 gets the shirt the side wears here, home jersey for the home side and away jersey for
    // the visitors, and slot 1 gets the team's other shirt. It changes the materials themselves,
    // so it acts on the whole side at once and not on a single figure.
    void KitSide(bool home, const TeamRecord& team) {
        const TeamArtwork art = TeamArtwork::Make(team);
        auto& kit = home ? figures_->materials.homeKit : figures_->materials.awayKit;
        kit[0]->mainTexture = home ? art.homeJersey : art.awayJersey;
        kit[1]->mainTexture = home ? art.awayJersey : art.homeJersey;
    }

    void MatchScene(platform::Scene& s) {
        art::StadiumOptions options;
        const TeamRecord& home = db_.teams[0];
        // With a single team 1 % 1 is 0 and the team meets itself. With two or more the second one
        // is the visitor.
        const TeamRecord& away = db_.teams[1 % db_.teams.size()];
        // The stadium gets the shirt colours worn in this picture: the home team's home kit and
        // the visitors' away kit.
        options.homeColour = TeamArtwork::Kit(home.homeKit).shirt;
        options.awayColour = TeamArtwork::Kit(away.awayKit).shirt;
        art::Stadium::Build(s, nullptr, options);
        KitSide(true, home);
        KitSide(false, away);
        for (int side = 0; side < 2; ++side) {
            const TeamRecord& team = side == 0 ? home : away;
            for (int i = 0; i < 11; ++i) {
                Vec3 at = kKickOff[static_cast<std::size_t>(i)];
                // Negating x and z turns the place half round the centre spot, so (-40, 0, -24)
                // becomes (40, 0, 24).
                if (side == 1) at = {-at.x, 0, -at.z};
                // The away side does not kick off, so its last player waits 9.15 from the ball,
                // the radius of the centre circle in metres. The mirrored place would put him
                // right beside it.
                if (side == 1 && i == 10) at = {9.15f, 0, 0};
                const bool keeper = i == 0;
                const auto kind = keeper ? (side == 0 ? art::CharacterKind::GoalkeeperHome
                                                      : art::CharacterKind::GoalkeeperAway)
                                         : (side == 0 ? art::CharacterKind::OutfieldHome
                                                      : art::CharacterKind::OutfieldAway);
                // Opposite yaws make the two sides face each other across the halfway line.
                SceneObject* f = Figure(s, kind, at, side == 0 ? 90.0f : -90.0f);
                // Squad entries follow the same order as kKickOff, goalkeeper first, so the squad
                // must hold at least eleven.
                Dress(*f, team.TeamPlayers[static_cast<std::size_t>(i)], figures_->materials,
                      engine_.random());
                const art::PoseClip* clip = art::AnimationClips::Find(
                    keeper ? art::clip::kGoalkeeperReady : art::clip::kIdle);
                // Each player is sampled 0.1 further into the clip than the one before, so those
                // sharing the idle clip do not all stand in the same pose.
                clip->Apply(*f, 0.1f * static_cast<float>(i));
                // As in play: names are hidden until the game shows the selected footballer's.
                f->GetComponentInChildren<platform::TextLabel3D>(true)->characterSize =
                    i == 10 && side == 0 ? 1.0f : 0.0f;
                if (side == 0 && i == 10) {
                    // The highlight goes on the holder, which Figure's result has as its parent,
                    // and only the first of the effects is switched on.
                    auto fx = art::HighlightEffects::Build(*f->parent());
                    fx[0]->SetActive(true);
                }
            }
        }
        // The referee has no squad record, so Dress is not called and the template's looks stay.
        SceneObject* ref = Figure(s, art::CharacterKind::Referee, {0, 0, -14}, 0);
        art::AnimationClips::Find(art::clip::kIdle)->Apply(*ref, 0.5f);
        AddBall(s, {0, 0.22f, 0});
        // The camera stands 80 to the -z side and 40 up, and aims a little short of the centre
        // spot.
        AddCameraAndSun(s, {0, 40, -80}, {0, 0, -4}, 42);
    }

    // The camera is on the -z side and 180 turns a figure towards it. yaw is the turn away from
    // that, so the default of 20 shows the figure slightly from the side.
    void CloseUp(platform::Scene& s, art::CharacterKind kind, float yaw = 20) {
        art::Stadium::Build(s, nullptr);
        const TeamRecord& team = db_.teams[0];
        KitSide(true, team);
        KitSide(false, db_.teams[1 % db_.teams.size()]);
        SceneObject* f = Figure(s, kind, {0, 0, 0}, 180 + yaw);
        // Squad entry 0 is the goalkeeper; the outfield views use entry 9.
        const std::size_t player = kind == art::CharacterKind::GoalkeeperHome ? 0 : 9;
        if (kind != art::CharacterKind::Referee)
            Dress(*f, team.TeamPlayers[player], figures_->materials, engine_.random());
        const bool keeper = kind == art::CharacterKind::GoalkeeperHome;
        art::AnimationClips::Find(keeper ? art::clip::kGoalkeeperReady : art::clip::kIdle)
            ->Apply(*f, 0.3f);
        if (kind == art::CharacterKind::OutfieldHome) AddBall(s, {0.5f, 0.22f, -0.7f});
        if (auto* label = f->GetComponentInChildren<platform::TextLabel3D>(true))
            label->characterSize = 0.3f;
        AddCameraAndSun(s, {1.2f, 1.6f, -4.2f}, {0, 1.0f, 0}, 35);
    }

    // keepers: the goalkeeper's clips, else every other trigger's clip.
    void Poses(platform::Scene& s, bool keepers) {
        art::Stadium::Build(s, nullptr);
        KitSide(true, db_.teams[0]);
        std::vector<art::TriggerClip> shown;
        // The word compared has ten letters, hence the 10. A shorter trigger name simply does not
        // match, as substr stops at the end of the text. Comparing the answer with keepers lets
        // one test select either group.
        for (const auto& t : art::AnimationClips::Triggers())
            if ((t.trigger.substr(0, 10) == "goalkeeper") == keepers) shown.push_back(t);
        const int perRow = keepers ? 4 : 7;
        const float dx = 2.8f, dz = 4.0f;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
            // Columns are centred on x 0: with 7 to a row, column 0 lies at (0 - 3) * 2.8 = -8.4
            // and column 6 at 8.4. Each further row stands 4 deeper, away from the camera.
            const Vec3 at{(col - (perRow - 1) * 0.5f) * dx, 0, row * dz};
            SceneObject* f = Figure(
                s, keepers ? art::CharacterKind::GoalkeeperHome : art::CharacterKind::OutfieldHome,
                at, 195);
            // Outfield figures go through entries 1 to 10 and start again: figure 9 uses entry 10
            // and figure 10 uses entry 1.
            Dress(*f, db_.teams[0].TeamPlayers[keepers ? 0 : 1 + i % 10], figures_->materials,
                  engine_.random());
            const art::PoseClip* clip = art::AnimationClips::Find(shown[i].clip);
            // Each clip at a telling moment: a quarter into a loop, mid-action for one-shot clips.
            clip->Apply(*f, clip->loops ? 0.25f * clip->length : 0.45f * clip->length);
            if (auto* label = f->GetComponentInChildren<platform::TextLabel3D>(true)) {
                // Replaces the player's name that Dress wrote, so it must come after that call.
                label->text = std::string(shown[i].trigger);
                label->characterSize = 0.55f;
            }
        }
        // Rounds up so that a part-filled row counts: 15 clips at 7 to a row give 21 / 7 = 3 rows.
        const int rows = static_cast<int>((shown.size() + perRow - 1) / perRow);
        const float depth = (rows - 1) * dz;
        // The camera rises and backs away as rows are added. Three rows make a depth of 8, which
        // puts it at y 7.6 and z -7.7, looking at z 3.36.
        AddCameraAndSun(s, {0, 3.2f + depth * 0.55f, -6.5f - depth * 0.15f},
                        {0, 0.7f, depth * 0.42f}, 58);
    }

    void Ceremony(platform::Scene& s) {
        art::Stadium::Build(s, nullptr);
        KitSide(true, db_.teams[0]);
        SceneObject* set = art::CeremonyScenery::Build(s, nullptr);
        // The figures' places and the camera's target below use the same z of 30, so moving the
        // set means changing them as well.
        set->SetPosition({0, 0, 30});
        for (int i = 0; i < 11; ++i) {
            // Eleven figures stand 1.2 apart around the middle: the first at x -6, the sixth at 0
            // and the last at 6. Those with an odd number step 1.2 towards the camera, to z 28.8.
            const float x = (i - 5) * 1.2f;
            SceneObject* f = Figure(
                s, i == 0 ? art::CharacterKind::GoalkeeperHome : art::CharacterKind::OutfieldHome,
                {x, art::CeremonyScenery::kStageHeight, 30 - (i % 2) * 1.2f}, 180);
            Dress(*f, db_.teams[0].TeamPlayers[static_cast<std::size_t>(i)], figures_->materials,
                  engine_.random());
            // The captain's ID is compared with the place in the squad. If it matches none of 0 to
            // 10, nobody lifts the trophy and all eleven celebrate.
            const auto clipName = i == db_.teams[0].PlayerCaptainID ? art::clip::kTrophyLift
                                                                    : art::clip::kCelebrateArmsUp;
            art::AnimationClips::Find(clipName)->Apply(*f, 0.2f + 0.1f * i);
            f->GetComponentInChildren<platform::TextLabel3D>(true)->characterSize = 0.0f;
        }
        AddCameraAndSun(s, {0, 3.5f, 19}, {0, 1.8f, 30}, 50);
    }

    // Gives each team one cell, filled row by row, with its crest on top, both kits below and the
    // short name at the foot.
    bool TeamSheet(const std::string& name) {
        const int cols = 8, cellW = 156, cellH = 200;
        // Rounds up to whole rows: 32 teams need 4 and 33 need 5.
        const int rows = static_cast<int>((db_.teams.size() + cols - 1) / cols);
        art::Image sheet(cols * cellW, rows * cellH, art::Colour::Rgb(34, 38, 48));
        art::Canvas canvas(sheet);
        for (std::size_t t = 0; t < db_.teams.size(); ++t) {
            const TeamRecord& team = db_.teams[t];
            // Team 10 falls in column 2 of row 1, so its cell starts at x 312, y 200.
            const int x0 = static_cast<int>(t % cols) * cellW,
                      y0 = static_cast<int>(t / cols) * cellH;
            const art::CrestDescription crest = TeamArtwork::Crest(team);
            const art::Image logo = art::CrestImage::Generate(crest, 96);
            // Starting 30 in centres the 96 wide crest in the 156 wide cell. Blending lets the
            // sheet's background show where the crest is transparent.
            for (int y = 0; y < 96; ++y)
                for (int x = 0; x < 96; ++x) sheet.Blend(x0 + 30 + x, y0 + 6 + y, logo.At(x, y));
            // A small copy of the same crest, made once and put on both shirts.
            const art::Image chest = art::CrestImage::Generate(crest, 26);
            for (int k = 0; k < 2; ++k) {
                const art::Image kit = art::JerseyTexture::Generate(
                    TeamArtwork::Kit(k == 0 ? team.homeKit : team.awayKit), &chest);
                // The front of the shirt (u 0.25 to 0.75) above the shorts.
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x) {
                        // Takes every second column from 64 to 190, the middle half of a texture
                        // 256 wide, and squeezes the shirt's rows into 64. The product is formed
                        // before the division so that whole-number division does not lose the
                        // fraction.
                        const int sx = 64 + x * 2, sy = y * art::JerseyTexture::kShirtRows / 64;
                        // The second kit is shifted by 74, so the two cover 8 to 71 and 82 to 145
                        // and both fit in the cell.
                        sheet.Set(x0 + 8 + k * 74 + x, y0 + 108 + y, kit.At(sx, sy));
                    }
            }
            art::TextStyle style;
            style.height = 9;
            style.thickness = 1.6f;
            style.colour = art::Colour::Rgb(230, 230, 235);
            art::StrokeFont::DrawCentred(canvas, team.shortName, {x0 + cellW * 0.5f, y0 + 186.0f},
                                         style);
        }
        const std::string path = dir_ + "/" + name;
        const bool ok = sheet.WritePng(path);
        if (ok) std::printf("%s\n", path.c_str());
        return ok;
    }

    std::string dir_;
    TeamDatabase db_;
    platform::Engine engine_;
    std::unique_ptr<platform::SdlBackend> backend_;
    // Refilled by each scene's callback. The template pointers inside are meant for that scene
    // only.
    std::unique_ptr<Figures> figures_;
    // The scene index the next picture will take.
    int next_ = 0;
};
}  // namespace

int RunArtGallery(const std::string& directory, const TeamDatabase& teams, std::uint64_t seed) {
    std::error_code ec;
    // A directory that already exists is not an error here, so the gallery can be run again into
    // the same place.
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        std::fprintf(stderr, "football: --gallery: cannot make %s: %s\n", directory.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // The scenes read the first team and divide by the number of teams to choose the second, so an
    // empty list has to stop here.
    if (teams.teams.empty()) {
        std::fprintf(stderr, "football: --gallery: %s holds no teams\n", teams.source.c_str());
        return 1;
    }
    // No display needed: the offscreen driver gives a GL context through EGL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The backend is made inside Run, after the driver variable is set. The 0 passed to setenv
    // leaves a driver already chosen in the environment alone.
    Gallery gallery(directory, teams, seed);
    return gallery.Run();
}

}  // namespace football
