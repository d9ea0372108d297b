/*
 * Turns the program's arguments into an Options value, or into an error text at the first argument
 * it cannot accept. One table describes every option, and both the parser and the help text walk
 * it, so a new entry is parsed and documented at once. Each entry carries a function that stores
 * its value and reports whether it was acceptable.
 */
#include "game/CommandLine.h"

#include <charconv>
#include <functional>

namespace football {
namespace {

struct OptionSpec {
    const char* name;
    const char* argName;  // null: a flag
    const char* help;
    // Returns false to refuse the value. Flags are handed an empty string and return the true they
    // have just assigned.
    std::function<bool(Options&, const std::string&)> apply;
};

// Succeeds only if the whole string is a number that fits T: "12" passes, while "12x", "+12", "
// 12" and an empty string fail.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--help", nullptr, "show this help and exit",
         [](Options& o, const std::string&) { return o.help = true; }},
        {"--version", nullptr, "print the version and exit",
         [](Options& o, const std::string&) { return o.version = true; }},
        {"--headless", nullptr, "run without a window or GL context, as fast as possible",
         [](Options& o, const std::string&) { return o.headless = true; }},
        {"--frames", "N", "stop after N frames",
         [](Options& o, const std::string& v) {
             // "-5" parses as a number, so the sign needs its own test.
             return ParseNumber(v, o.frames) && o.frames >= 0;
         }},
        {"--seed", "N", "seed of the random generator (default 1)",
         [](Options& o, const std::string& v) { return ParseNumber(v, o.seed); }},
        {"--data-dir", "DIR",
         "keep settings, store and log in DIR instead of the user's data directory",
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--teams", "FILE", "play with the team database in FILE instead of the cup database",
         [](Options& o, const std::string& v) {
             o.teamsFile = v;
             return !v.empty();
         }},
    };
    return specs;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Points into the static table, so it stays valid after the search loop.
        const OptionSpec* spec = nullptr;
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
            // Stepping i here consumes the value, so the loop does not read it as an option next.
            value = args[++i];
        }
        // Options are applied as they are read, so a repeated one overwrites the earlier value,
        // and on an error those before it remain set.
        if (!spec->apply(r.options, value)) {
            r.error = "bad value '" + value + "' for option " + a;
            return r;
        }
    }
    return r;
}

std::string HelpText() {
    std::string t = "Usage: football [options]\n\nOptions:\n";
    for (const auto& s : Specs()) {
        std::string left =
            std::string("  ") + s.name + (s.argName ? std::string(" ") + s.argName : "");
        // Pads short entries to 24 columns so the help texts line up; a longer entry is kept
        // whole.
        if (left.size() < 24) left.resize(24, ' ');
        t += left + " " + s.help + "\n";
    }
    return t;
}

}  // namespace football
