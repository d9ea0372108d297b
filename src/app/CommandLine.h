#pragma once
// The command line of `football`. Option names are a contract that scripts rely on: keep them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vocabulary/Difficulty.h"

namespace football {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::int64_t frames = -1;  // -1: until quit
    std::uint64_t seed = 1;
    std::string dataDir;    // empty: the user's data directory
    std::string teamsFile;  // empty: the cup database
    std::string assetsDir;  // --assets: the game's data here; empty: found beside the executable
    int startScene = 0;     // 0 the title scene, 1 the game scene
    // The window (ignored when headless).
    bool fullscreen = false;       // --fullscreen; --windowed clears it
    bool windowModeGiven = false;  // either was given: it wins over the saved setting
    int width = 1280, height = 720;
    bool gles = false;
    bool vsync = true;
    int msaa = -1;                 // -1: 4 on a GPU, none on a software rasteriser
    std::string screenshot;        // write a PNG of the window and quit; empty: never
    double screenshotAfter = 1.0;  // game seconds
    std::string galleryDir;        // write the art gallery's pictures here and quit; empty: never
    std::string webIconsDir;       // write the web page's icons here and quit; empty: never
    std::string soundsDir;         // write the generated sounds as WAVs here and quit; empty: never
    // The autoplay pilot plays the user's part through the on-screen controls.
    bool autoplay = false;
    bool fixedStep = false;    // --fixed-step: every frame 1/60 s of real time, as when headless
    bool fastForward = false;  // --fast-forward: fixed steps, several frames per picture
    int matches = 1;           // --matches: friendlies the pilot plays before it quits
    std::string reportFile;    // --report: the JSON report of those matches; empty: one line each
    std::string mode = "friendly";  // --mode: friendly, cup or league
    int stopAfter = -1;     // --stop-after: quit a tournament after K of the user's matches; -1: no
    std::string shotState;  // "friendly", "match", "goal", "prematch", "title", "settings",
                            // "menu" or "mode": drive the game there; empty: no
    // The desktop's advertising service: none (every request "no fill", the default) or test
    // (simulated ads that close by themselves).
    std::string ads = "none";
    // Developer options of the database check tool.
    bool checkTeams = false;  // print the scan of the team database and exit
    int ceremonyTeam = -1;    // stage the trophy ceremony for this team id; -1: no
    std::string frameLog;     // --frame-log: one JSON line per frame for the benchmarks
    bool unpaced = false;     // --unpaced: a window's frames come as fast as they are drawn
    // How hard the computer's side plays in this run (not saved); empty: the saved setting.
    std::optional<Difficulty> difficulty;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace football
