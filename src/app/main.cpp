// football: the game's entry point.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ArtGallery.h"
#include "app/AutoplayPilot.h"
#include "app/AutoplayReport.h"
#include "app/CommandLine.h"
#include "app/DeveloperOptions.h"
#include "app/FrameLog.h"
#include "app/InvariantChecks.h"
#include "app/ShotState.h"
#include "app/SoundRender.h"
#include "app/StopSignals.h"
#include "app/WebIcons.h"
#include "game/TeamDatabaseFile.h"
#include "platform/app/Application.h"
#include "platform/app/Backend.h"
#include "platform/app/SdlBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/input/ActionInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/DesktopAdService.h"
#include "platform/services/DesktopReviewService.h"
#include "platform/services/ServiceOverlayLayer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/CharacterControllers.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScene.h"
#include "ui/GameSettings.h"

namespace {

// The autoplay run's result: the report file (or standard output for "-"), or one line per
// match; 1 when the pilot gave up, stopped short of the matches asked for, or the report could
// not be written; 128 + the signal when a signal stopped the run.
int FinishAutoplay(const football::AutoplayPilot& pilot, const football::Options& options) {
    football::AutoplayReport report;
    report.seed = options.seed;
    report.matches = pilot.matches();
    report.tournament = pilot.tournament();
    report.interrupted = football::StopSignal() != 0;
    int failed = 0;
    if (!options.reportFile.empty()) {
        std::string error;
        if (!football::AutoplayReport::WriteFile(options.reportFile, report.ToJson(), error)) {
            std::fprintf(stderr, "football: %s\n", error.c_str());
            failed = 1;
        }
    } else {
        for (std::size_t i = 0; i < report.matches.size(); ++i)
            std::printf("%s\n", football::AutoplayReport::Line(i + 1, report.matches[i]).c_str());
    }
    if (report.interrupted) {
        std::fprintf(stderr,
                     "football: autoplay interrupted by signal %d after %zu of %d matches\n",
                     football::StopSignal(), report.matches.size(), options.matches);
        return football::StopExitCode();
    }
    if (!pilot.failure().empty()) {
        std::fprintf(stderr, "football: autoplay gave up: %s\n", pilot.failure().c_str());
        failed = 1;
    } else if (!pilot.finished() && pilot.navigator()) {
        std::fprintf(stderr, "football: autoplay stopped before the %s's end\n",
                     pilot.navigator()->mode().c_str());
        failed = 1;
    } else if (!pilot.finished()) {
        std::fprintf(stderr, "football: autoplay stopped after %zu of %d matches\n",
                     report.matches.size(), options.matches);
        failed = 1;
    }
    return failed;
}

// What the saved settings gave this run, for the log (and the test that reads it back).
void LogSettingsAtStart(const platform::AudioSystem& audio, const platform::SdlBackend* window) {
    const football::GameSettings& s = football::GameSettings::Get();
    auto percent = [&](platform::AudioGroup g) {
        return std::to_string(static_cast<int>(std::lround(audio.MasterVolume(g) * 100.0f)));
    };
    const bool fullscreen = window ? window->fullscreen() : s.fullscreen();
    const bool frameRate = window ? window->overlayVisible() : s.showFrameRate();
    platform::DebugLog("settings at start: music " + percent(platform::AudioGroup::Music) +
                       "%, effects " + percent(platform::AudioGroup::Effects) + "%, fullscreen " +
                       (fullscreen ? "on" : "off") + ", frame rate " +
                       (frameRate ? "shown" : "hidden"));
}

}  // namespace

int main(int argc, char** argv) {
    // Initialization
    const std::vector<std::string> args(argv + 1, argv + argc);
    const football::ParseResult parsed = football::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "football: %s\n", parsed.error.c_str());
        return 2;
    }
    const football::Options& options = parsed.options;
    if (options.help) {
        std::fputs(football::HelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("football %s\n", FOOTBALL_VERSION);
        return 0;
    }
    // The sounds are made in code: writing them out needs neither data nor a display.
    if (!options.soundsDir.empty()) return football::RenderSounds(options.soundsDir);
    // Without its data the game cannot start: say where it looked.
    if (!options.assetsDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.assetsDir, ec)) {
            std::fprintf(stderr, "football: --assets %s: no such directory\n",
                         options.assetsDir.c_str());
            return 2;
        }
        platform::SetAssetDir(options.assetsDir);
    }
    if (platform::AssetDir().empty()) {
        std::string places;
        for (const std::string& dir : platform::AssetDirCandidates()) places += "\n  " + dir;
        std::fprintf(stderr,
                     "football: cannot find the game's data; looked in:%s\n"
                     "(reinstall the game, or name the folder with --assets DIR)\n",
                     places.c_str());
        return 1;
    }
    // A broken team database stops the game before anything is shown.
    const std::string teamsPath = !options.teamsFile.empty() ? options.teamsFile
                                  : options.mode == "league"
                                      ? football::TeamDatabaseFile::DefaultLeaguePath()
                                      : football::TeamDatabaseFile::DefaultPath();
    // The check tool lists every faulty appearance code itself, so its load lets them through.
    football::TeamDatabaseLoad teams = football::TeamDatabaseFile::Load(
        teamsPath, options.checkTeams ? football::AppearanceCodes::Unchecked
                                      : football::AppearanceCodes::Checked);
    std::string teamsError =
        teams.ok() ? football::TeamDatabaseFile::CheckTournamentSize(*teams.database) : teams.error;
    if (!teamsError.empty()) {
        std::fprintf(stderr, "football: %s\n", teamsError.c_str());
        return 1;
    }

    // A tournament asked for by name needs a database of its size.
    if (options.mode != "friendly") {
        const bool cup = teams.database->Mode() == football::TournamentMode::Cup;
        if (cup != (options.mode == "cup")) {
            std::fprintf(
                stderr, "football: --mode %s needs a database of %zu teams; %s has %zu\n",
                options.mode.c_str(),
                options.mode == "cup" ? football::kCupTeamCount : football::kLeagueTeamCount,
                teamsPath.c_str(), teams.database->teams.size());
            return 1;
        }
    }

    if (options.ceremonyTeam >= static_cast<int>(teams.database->teams.size())) {
        std::fprintf(stderr, "football: --ceremony %d: the team database has teams 0 to %zu\n",
                     options.ceremonyTeam, teams.database->teams.size() - 1);
        return 2;
    }
    if (options.checkTeams)
        return football::RunTeamCheck(
            std::make_shared<const football::TeamDatabase>(std::move(*teams.database)));

    // Missing or broken animation assets stop the start as a broken database does: the
    // footballers would otherwise play on with other behaviour.
    if (const std::string& error = football::CharacterControllers::InstalledError();
        !error.empty()) {
        std::fprintf(stderr, "football: %s\n", error.c_str());
        return 1;
    }
    // A report that could never be written is refused before any match is played.
    if (const std::string error = football::AutoplayReport::CheckTarget(options.reportFile);
        !options.reportFile.empty() && !error.empty()) {
        std::fprintf(stderr, "football: %s\n", error.c_str());
        return 2;
    }

    // The art gallery renders its own scenes offscreen and needs no display.
    if (!options.galleryDir.empty())
        return football::RunArtGallery(options.galleryDir, *teams.database, options.seed);
    if (!options.webIconsDir.empty()) return football::WriteWebIcons(options.webIconsDir);

    // The other kind of tournament's database: the shipped one of that kind.
    football::GameDatabases databases;
    {
        const bool cup = teams.database->Mode() == football::TournamentMode::Cup;
        const std::string otherPath = cup ? football::TeamDatabaseFile::DefaultLeaguePath()
                                          : football::TeamDatabaseFile::DefaultPath();
        football::TeamDatabaseLoad other = football::TeamDatabaseFile::Load(otherPath);
        std::string otherError =
            other.ok() ? football::TeamDatabaseFile::CheckTournamentSize(*other.database)
                       : other.error;
        if (otherError.empty() && (other.database->Mode() == football::TournamentMode::Cup) == cup)
            otherError = otherPath + ": holds the same kind of tournament as " + teamsPath;
        if (!otherError.empty()) {
            std::fprintf(stderr, "football: %s\n", otherError.c_str());
            return 1;
        }
        auto shared = std::make_shared<const football::TeamDatabase>(std::move(*other.database));
        (cup ? databases.league : databases.cup) = std::move(shared);
    }

    if (!options.dataDir.empty()) platform::SetUserDataDir(options.dataDir);
    platform::logging::OpenFile(platform::UserDataDir() + "/football.log");
    // The store is opened now, not when the game scene first asks, so that a damaged one is set
    // aside before the title screen is built and can say so there.
    platform::PreferenceStore::Get();
    platform::DebugLog("Game data: " + platform::AssetDir());

    if (options.headless && !options.screenshot.empty()) {
        std::fprintf(stderr, "football: --screenshot needs a window (drop --headless)\n");
        return 2;
    }

    platform::Engine engine(options.seed);
    // Frame order of the modules: tweens move things before the UI lays out and draws them.
    platform::TweenSystem tweens(engine);
    platform::ActionInput actions(engine);
    platform::UISystem ui(engine);
    ui.SetDrawListWanted(!options.headless);  // the null renderer never draws it
    // The ball, the footballers' volumes and the goal frames live in the physics world.
    platform::PhysicsWorld physics(engine);
    // Headless: no display and no GL context ever; else an SDL window with the GL renderer.
    std::unique_ptr<platform::Backend> backendOwner;
    platform::SdlBackend* window = nullptr;
    if (options.headless) {
        backendOwner = std::make_unique<platform::HeadlessBackend>();
        // The UI lays out, and the autoplay report measures the view, at the asked size.
        engine.input().SetScreenSize(
            {static_cast<float>(options.width), static_cast<float>(options.height)});
    } else {
        platform::WindowSettings ws;
        // The saved choice, unless the command line names one.
        ws.fullscreen = options.windowModeGiven ? options.fullscreen
                                                : football::GameSettings::Get().fullscreen();
        ws.width = options.width;
        ws.height = options.height;
        ws.gles = options.gles;
        ws.vsync = options.vsync;
        ws.msaa = options.msaa;
        ws.screenshotPath = options.screenshot;
        ws.screenshotAfter = options.screenshotAfter;
        auto sdl = std::make_unique<platform::SdlBackend>(ws);
        if (!sdl->ok()) {
            std::fprintf(stderr, "football: %s (try --headless)\n", sdl->error().c_str());
            return 1;
        }
        sdl->SetUiProvider([&ui] { return &ui.drawList(); });
        window = sdl.get();
        // The links open in the system browser; the settings screen and the window keys agree.
        engine.SetUrlOpener([](const std::string& url) { platform::SdlBackend::OpenUrl(url); });
        football::GameSettings::applyFullscreen = [window](bool on) { window->SetFullscreen(on); };
        football::GameSettings::applyShowFrameRate = [window](bool on) {
            window->overlay().visible = on;
        };
        window->onFullscreenToggled = [](bool on) {
            football::GameSettings::Get().SetFullscreen(on);
        };
        window->onFrameStatsToggled = [](bool on) {
            football::GameSettings::Get().SetShowFrameRate(on);
        };
        backendOwner = std::move(sdl);
    }
    platform::Backend& backend = *backendOwner;
    // Links open where the platform opens them (a new tab in the browser); else they are logged.
    if (auto opener = backend.UrlOpener()) engine.SetUrlOpener(std::move(opener));
    std::unique_ptr<platform::AudioBackend> sound;
    if (options.headless)
        sound = std::make_unique<platform::SilentAudioBackend>();
    else
        sound = std::make_unique<platform::SdlAudioBackend>();
    platform::AudioSystem audio(engine, std::move(sound));
    // The window's first picture does not wait for the title's music: its samples are made in
    // the frame after it, and it is heard from its start. (Headless clips are silent anyway.)
    if (!options.headless) audio.HoldSynthesis(true);
    // Stand-ins for the store's services. The desktop serves no ads unless `--ads test` asks
    // for the simulated ones, which close by themselves; in a headless or autoplay run nobody
    // presses close, so the rating dialog closes by itself there too.
    const bool unattended = options.headless || options.autoplay;
    platform::DesktopAdSettings adSettings = options.ads == "test"
                                                 ? platform::DesktopAdSettings{}
                                                 : platform::DesktopAdSettings::NoFill();
    if (options.ads == "test") adSettings.autoCloseSeconds = unattended ? 3.0 : 5.0;
    platform::DesktopReviewSettings reviewSettings;
    if (unattended) reviewSettings.autoCloseSeconds = 3.0;
    platform::DesktopAdService ads(engine, adSettings);
    platform::DesktopReviewService review(engine, reviewSettings);
    platform::ServiceOverlayLayer serviceOverlays(engine, ui);
    // Every saved setting at start: volumes here, fullscreen with the window, the frame rate.
    football::GameSettings::Get().Apply();
    LogSettingsAtStart(audio, window);
    if (options.difficulty) football::GameSettings::Get().SetDifficultyForRun(*options.difficulty);
    auto database = std::make_shared<const football::TeamDatabase>(std::move(*teams.database));
    (database->Mode() == football::TournamentMode::Cup ? databases.cup : databases.league) =
        database;
    football::RegisterScenes(engine, databases, database->Mode() == football::TournamentMode::Cup);
    int startScene = options.startScene;
    if (const auto shot = football::ParseShotState(options.shotState)) {
        startScene = football::RegisterShotStateScene(engine, database, *shot);
    }
    if (options.ceremonyTeam >= 0) {
        football::RegisterCeremonyScene(engine, database, options.ceremonyTeam);
        startScene = football::kGameSceneIndex;
    }
    engine.LoadScene(startScene);

    // Main game loop
    platform::Application app(engine, backend);
    platform::LoopSettings loop;
    loop.maxFrames = options.frames;
    std::unique_ptr<football::AutoplayPilot> pilot;
    loop.fixedStep = options.fixedStep;
    loop.fastForward = options.fastForward;
    loop.paced = !options.unpaced;
    loop.afterPicture = [&audio](platform::Engine&) { audio.HoldSynthesis(false); };
    if (options.autoplay) {
        pilot = std::make_unique<football::AutoplayPilot>(options.matches);
        if (options.mode != "friendly")
            pilot->PlayTournament(options.mode == "cup", options.stopAfter);
        // A headless run stopped by a signal still reports the matches it finished.
        if (options.headless) football::CatchStopSignals();
    }
    football::InvariantChecks invariants;
    std::string brokenInvariant;
    std::int64_t framesRun = 0;
    loop.beforeFrame = [&](platform::Engine& e) {
        if (football::StopSignal() != 0) {
            e.Quit();
            return;
        }
        if (football::InvariantChecksBuiltIn() && framesRun > 0) {
            brokenInvariant = invariants.Check(e);
            if (!brokenInvariant.empty()) {
                e.Quit();
                return;
            }
        }
        ++framesRun;
        if (pilot) pilot->Step(e);
    };
    football::FrameLog frameLog;
    if (!options.frameLog.empty()) {
        std::string error;
        if (!frameLog.Open(options.frameLog, error)) {
            std::fprintf(stderr, "football: %s\n", error.c_str());
            return 1;
        }
        loop.afterFrame = [&frameLog, &backend](platform::Engine& e) {
            frameLog.Record(e, backend.renderer());
        };
    }
    // De-Initialization, when the loop ends (in the browser that is after main has returned,
    // with everything here still in place).
    int exitCode = 0;
    loop.onEnd = [&](std::int64_t) {
        if (!brokenInvariant.empty())
            std::fprintf(stderr, "football: invariant broken at frame %lld (seed %llu): %s\n",
                         static_cast<long long>(framesRun),
                         static_cast<unsigned long long>(options.seed), brokenInvariant.c_str());
        platform::PreferenceStore::SaveIfChanged();
        const bool screenshotFailed = window && window->screenshotFailed();
        const int autoplayFailed = pilot ? FinishAutoplay(*pilot, options) : 0;
        football::GameSettings::applyFullscreen = nullptr;
        football::GameSettings::applyShowFrameRate = nullptr;
        backendOwner.reset();
        platform::logging::CloseFile();
        if (!brokenInvariant.empty()) return exitCode = 3;
        if (autoplayFailed) return exitCode = autoplayFailed;
        return exitCode = screenshotFailed ? 1 : 0;
    };
    app.Run(loop);
    return exitCode;
}
