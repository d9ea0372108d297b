/*
 * Turns the program's arguments into an Options value or one error text, and prints the help from
 * the same table. Each table entry holds an option's name, its help and a function that checks the
 * value and stores it. ParseCommandLine looks every argument up there and applies the entries in
 * the order given, then checks the combinations of options once all are known. A new option
 * therefore needs an entry in the table, and a rule after the loop only if it depends on other
 * options.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>

#include "app/ShotState.h"
#include "platform/core/NumberText.h"

namespace football {
namespace {

struct OptionSpec {
    const char* name;
    const char* argName;  // null: a flag
    const char* help;
    // Stores the value in Options and returns whether it is acceptable; false becomes the "bad
    // value" error. A flag gets an empty string and must still return true, which is why the flags
    // return the result of their own assignment.
    std::function<bool(Options&, const std::string&)> apply;
};

// Accepts the text only if the whole of it is a number that fits T: "12x" stops before the end and
// fails, and so do an empty string, a leading space or plus sign, and an overflow. A minus sign is
// refused when T is unsigned, as for the seed. After "12x" `out` already holds 12, so callers must
// go by the result.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// "1280x720": both sides 1 to 16384.
bool ParseSize(const std::string& s, int& w, int& h) {
    // Splits at the first x, so "1280x720x2" leaves "720x2" for the height, which is not a number
    // and fails. The caller's width and height are written only after both sides have passed.
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    if (!ParseNumber(s.substr(0, x), a) || !ParseNumber(s.substr(x + 1), b)) return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = a;
    h = b;
    return true;
}

bool ParseSeconds(const std::string& s, double& out) {
    double v = 0;
    // Written as !(v >= 0.0) rather than v < 0.0 so that NaN is refused as well; the upper limit
    // also keeps infinity out.
    if (!platform::ParseDouble(s, v) || !(v >= 0.0) || v > 1e6) return false;
    out = v;
    return true;
}

const std::vector<OptionSpec>& Specs() {
    // Built on the first call and kept for the rest of the run, so pointers into the table stay
    // valid after Specs returns.
    static const std::vector<OptionSpec> specs = {
        {"--help", nullptr, "show this help and exit",
         [](Options& o, const std::string&) { return o.help = true; }},
        {"--version", nullptr, "print the version and exit",
         [](Options& o, const std::string&) { return o.version = true; }},
        {"--headless", nullptr, "run without a window or GL context, as fast as possible",
         [](Options& o, const std::string&) { return o.headless = true; }},
        {"--frames", "N", "stop after N frames",
         [](Options& o, const std::string& v) {
             // The number is stored before its range is checked, so a refused "-5" stays in the
             // options; the error is what tells the caller not to use them. The default of -1,
             // meaning no limit, cannot be typed.
             return ParseNumber(v, o.frames) && o.frames >= 0;
         }},
        {"--seed", "N", "seed of the random generator (default 1)",
         [](Options& o, const std::string& v) { return ParseNumber(v, o.seed); }},
        {"--data-dir", "DIR",
         "keep settings, store and log in DIR instead of the user's data directory",
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             // An empty value is refused because an empty string in Options already means that the
             // option was not given. The other file and directory options do the same.
             return !v.empty();
         }},
        {"--assets", "DIR",
         "read the game's data (teams, animation, fonts) from DIR instead of the install's",
         [](Options& o, const std::string& v) {
             o.assetsDir = v;
             return !v.empty();
         }},
        {"--scene", "N", "start in scene N: 0 the title (default), 1 the game's menus",
         [](Options& o, const std::string& v) {
             return ParseNumber(v, o.startScene) && (o.startScene == 0 || o.startScene == 1);
         }},
        {"--teams", "FILE", "play with the team database in FILE instead of the cup database",
         [](Options& o, const std::string& v) {
             o.teamsFile = v;
             return !v.empty();
         }},
        {"--windowed", nullptr,
         "start in a window (the default unless the settings say fullscreen)",
         [](Options& o, const std::string&) {
             o.windowModeGiven = true;
             // The assignment yields false, so it is negated to report success. When both
             // --windowed and --fullscreen are given, the later one wins.
             return !(o.fullscreen = false);
         }},
        {"--fullscreen", nullptr, "start fullscreen at the desktop's resolution (F11 toggles)",
         [](Options& o, const std::string&) { return o.windowModeGiven = o.fullscreen = true; }},
        {"--ads", "MODE",
         "advertising on the desktop: none (no ads, the default) or test (simulated ads)",
         [](Options& o, const std::string& v) {
             o.ads = v;
             return v == "none" || v == "test";
         }},
        {"--size", "WxH", "window size in points (default 1280x720)",
         [](Options& o, const std::string& v) { return ParseSize(v, o.width, o.height); }},
        {"--gles", nullptr, "draw with an OpenGL ES 3.0 context instead of GL 3.3 core",
         [](Options& o, const std::string&) { return o.gles = true; }},
        {"--no-vsync", nullptr, "do not wait for the display's refresh",
         [](Options& o, const std::string&) { return !(o.vsync = false); }},
        {"--unpaced", nullptr,
         "with a window: draw frames as fast as the machine can instead of at most 60 a second "
         "(to measure the frame rate it could reach; with --no-vsync)",
         [](Options& o, const std::string&) { return o.unpaced = true; }},
        {"--msaa", "N", "multisampling samples, 0 to 16 (default 4 on a GPU, 0 in software)",
         [](Options& o, const std::string& v) {
             // Any whole number from 0 to 16 passes, not just powers of two. The default of -1
             // stays out of reach, so it still means that no choice was made.
             return ParseNumber(v, o.msaa) && o.msaa >= 0 && o.msaa <= 16;
         }},
        {"--screenshot", "FILE", "write a PNG of the window to FILE, then quit",
         [](Options& o, const std::string& v) {
             o.screenshot = v;
             return !v.empty();
         }},
        {"--screenshot-after", "SECONDS", "game time before the screenshot (default 1)",
         [](Options& o, const std::string& v) { return ParseSeconds(v, o.screenshotAfter); }},
        {"--gallery", "DIR", "write PNG pictures of the game's art into DIR, then quit",
         [](Options& o, const std::string& v) {
             o.galleryDir = v;
             return !v.empty();
         }},
        {"--web-icons", "DIR",
         "write the web page's home-screen icons (icon-192.png, icon-512.png) into DIR, then "
         "quit",
         [](Options& o, const std::string& v) {
             o.webIconsDir = v;
             return !v.empty();
         }},
        {"--render-sounds", "DIR",
         "write every generated sound as a WAV file into DIR, with their levels, then quit",
         [](Options& o, const std::string& v) {
             o.soundsDir = v;
             return !v.empty();
         }},
        {"--autoplay", nullptr, "a pilot plays the user's part through the on-screen controls",
         [](Options& o, const std::string&) { return o.autoplay = true; }},
        {"--fixed-step", nullptr,
         "frames advance by exactly 1/60 s even in a window, so a window's run is the same as "
         "a headless one",
         [](Options& o, const std::string&) { return o.fixedStep = true; }},
        {"--fast-forward", nullptr,
         "with a window: frames advance as with --fixed-step and as many run as fit in about "
         "50 ms before each picture, which shows the last",
         [](Options& o, const std::string&) { return o.fastForward = o.fixedStep = true; }},
        {"--matches", "K", "with --autoplay: play K friendlies, then quit (default 1)",
         [](Options& o, const std::string& v) {
             return ParseNumber(v, o.matches) && o.matches >= 1 && o.matches <= 100000;
         }},
        {"--report", "FILE", "with --autoplay: write a JSON report of the matches to FILE",
         [](Options& o, const std::string& v) {
             o.reportFile = v;
             return !v.empty();
         }},
        {"--mode", "MODE",
         "with --autoplay: friendly (default), or play a whole cup or league through the "
         "screens, continuing the one stored in the data directory",
         [](Options& o, const std::string& v) {
             o.mode = v;
             // The match is exact, so "Cup" is refused. Later checks rely on this: any mode other
             // than "friendly" is a tournament.
             return v == "friendly" || v == "cup" || v == "league";
         }},
        {"--stop-after", "K",
         "with --autoplay --mode cup|league: quit after K of the user's matches, the "
         "tournament stored",
         [](Options& o, const std::string& v) {
             return ParseNumber(v, o.stopAfter) && o.stopAfter >= 1 && o.stopAfter <= 1000;
         }},
        {"--shot-state", "STATE",
         "start in STATE by itself: friendly, match, goal, halftime, shootout, "
         "shootoutresult, kitclash, prematch, title, settings, menu, mode, groups, bracket, "
         "champion, league, fixtures or results",
         [](Options& o, const std::string& v) {
             o.shotState = v;
             // The state is parsed here only to check the name; the text itself is what is kept.
             return ParseShotState(v).has_value();
         }},
        {"--check-teams", nullptr,
         "scan the team database for appearance codes the game cannot show, print the scan "
         "and exit (1 when it finds any)",
         [](Options& o, const std::string&) { return o.checkTeams = true; }},
        {"--difficulty", "LEVEL",
         "easy, normal or hard: how the computer's side plays in this run (the settings "
         "panel's choice is kept)",
         [](Options& o, const std::string& v) {
             // An unknown level gives an empty optional, which is then reported as a bad value.
             o.difficulty = ParseDifficulty(v);
             return o.difficulty.has_value();
         }},
        {"--ceremony", "TEAM",
         "start in the game scene and stage the trophy ceremony for team id TEAM",
         [](Options& o, const std::string& v) {
             // Team id 0 is valid, so "not given" is -1 and the test for a ceremony is >= 0, not >
             // 0.
             return ParseNumber(v, o.ceremonyTeam) && o.ceremonyTeam >= 0;
         }},
        {"--frame-log", "FILE",
         "write one JSON line per frame to FILE: time, CPU, draw calls, what is shown",
         [](Options& o, const std::string& v) {
             o.frameLog = v;
             return !v.empty();
         }},
    };
    return specs;
}

}  // namespace

// Expects the options alone, since a program name in front would be reported as unknown. The first
// bad argument ends the parse with the options only partly filled, so the caller must look at the
// error before using them.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    std::string pilotOption;
    bool matchesGiven = false;
    bool stopAfterGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionSpec* spec = nullptr;
        // Names are compared whole, so "--frames=10" is unknown; the value has to be the next
        // argument.
        for (const auto& s : Specs())
            if (a == s.name) spec = &s;
        if (!spec) {
            r.error = "unknown option '" + a + "' (see --help)";
            return r;
        }
        std::string value;
        if (spec->argName) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value " + spec->argName;
                return r;
            }
            // The next argument is taken whatever it looks like: "--report --autoplay" names a
            // report file "--autoplay" and leaves the pilot off, which then fails for want of
            // --autoplay. Advancing i keeps the value from being read as an option.
            value = args[++i];
        }
        if (!spec->apply(r.options, value)) {
            r.error = "bad value '" + value + "' for option " + a;
            return r;
        }
        // The last such option is remembered for the message. The test for --autoplay has to wait
        // until the loop ends, because --autoplay may come after them.
        if (a == "--matches" || a == "--report" || a == "--mode" || a == "--stop-after")
            pilotOption = a;
        // The value alone cannot tell, as "--matches 1" equals the default.
        if (a == "--matches") matchesGiven = true;
        if (a == "--stop-after") stopAfterGiven = true;
    }
    // The match count and the report belong to the pilot's run; alone they would do nothing.
    if (!pilotOption.empty() && !r.options.autoplay)
        r.error = "option " + pilotOption + " needs --autoplay";
    // A tournament runs to its end (or --stop-after): a count of friendlies means nothing there.
    const bool tournament = r.options.mode != "friendly";
    // This and the checks below run only while there is no error, so the first rule broken is the
    // one reported. "--autoplay --mode cup --matches 3" fails here, while "--matches 3 --mode cup"
    // has already failed for lack of --autoplay.
    if (r.error.empty() && tournament && matchesGiven)
        r.error = "option --matches has no meaning with --mode " + r.options.mode +
                  " (the tournament is played to its end; see --stop-after)";
    if (r.error.empty() && !tournament && stopAfterGiven)
        r.error = "option --stop-after needs --mode cup or --mode league";
    // Both drive the game scene by themselves; together they would fight over it.
    if (r.error.empty() && r.options.autoplay && !r.options.shotState.empty())
        r.error = "option --shot-state cannot go with --autoplay";
    // The ceremony drives the game scene by itself too.
    if (r.error.empty() && r.options.ceremonyTeam >= 0 &&
        (r.options.autoplay || !r.options.shotState.empty()))
        r.error = std::string("option --ceremony cannot go with ") +
                  (r.options.autoplay ? "--autoplay" : "--shot-state");
    return r;
}

std::string HelpText() {
    std::string t = "Usage: football [options]\n\nOptions:\n";
    for (const auto& s : Specs()) {
        // The left column is padded to 24 characters: "  --seed N" has 10 and gets 14 spaces. A
        // longer one such as "  --screenshot-after SECONDS", with 28, keeps its length, as
        // resizing would cut it, and its help simply starts further right after one space.
        std::string left =
            std::string("  ") + s.name + (s.argName ? std::string(" ") + s.argName : "");
        if (left.size() < 24) left.resize(24, ' ');
        t += left + " " + s.help + "\n";
    }
    return t;
}

}  // namespace football
