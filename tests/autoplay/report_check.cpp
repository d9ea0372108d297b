// Checks an autoplay report: autoplay_report_check FILE SEED MATCHES
// Every match must be a finished friendly of two halves whose goals add up to its score.
// Prints each problem and exits 1; exits 0 for a sound report.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// "mm:ss" with seconds below 60.
bool IsClockText(const std::string& t) {
    // Comparing with '0' and '9' directly keeps the test independent of the locale.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The length is tested first, so indexes 0 to 4 exist when they are read. "07:59" passes,
    // "7:59" fails on its length and "07:60" on the tens of its seconds.
    return t.size() == 5 && digit(t[0]) && digit(t[1]) && t[2] == ':' && t[3] >= '0' &&
           t[3] <= '5' && digit(t[4]);
}

using nlohmann::json;

bool IsPair(const json& j) {
    // The order matters: get<int>() throws on a value that is not a number, so the kind and size
    // of the array and the type of both elements are settled before either value is read.
    return j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer() &&
           j[0].get<int>() >= 0 && j[1].get<int>() >= 0;
}

// Appends to problems and carries on, so one run reports as much as it can. It returns early only
// where later checks would need the value that is missing. Each lookup with [] follows a
// contains() test, because a const json must not be indexed with an absent key.
void CheckMatch(const json& m, const std::string& at, std::vector<std::string>& problems) {
    auto bad = [&](const std::string& what) { problems.push_back(at + ": " + what); };
    for (const char* key : {"home", "away"})
        if (!m.contains(key) || !m[key].is_string() || m[key].get<std::string>().empty())
            bad(std::string("no team name in \"") + key + "\"");
    for (const char* key : {"home_id", "away_id"})
        if (!m.contains(key) || !m[key].is_number_integer() || m[key].get<int>() < 0)
            bad(std::string("no team id in \"") + key + "\"");
    // The two defaults differ so that a match lacking both ids is not also reported as a team
    // playing itself.
    if (m.value("home_id", -1) == m.value("away_id", -2)) bad("a team plays itself");
    if (!m.contains("score") || !IsPair(m["score"])) {
        bad("\"score\" is not [home, away]");
        // The shoot-out check and the final tally both compare with the score, so nothing after
        // this could be judged.
        return;
    }
    const int home = m["score"][0], away = m["score"][1];
    // The key must be there even without a shoot-out, as null. The second branch is reached only
    // with null or a proper pair: 1-1 with [4, 3] passes, 2-1 with [4, 3] is reported.
    if (!m.contains("penalties") || !(m["penalties"].is_null() || IsPair(m["penalties"])))
        bad("\"penalties\" is neither null nor [home, away]");
    else if (!m["penalties"].is_null() && home != away)
        bad("a shoot-out after a match that was not level");
    // An absent count reads as 0 and is reported like a wrong one.
    if (m.value("halves", 0) != 2) bad("not two halves played");
    if (!m.contains("frames") || !m["frames"].is_number_integer() ||
        m["frames"].get<long long>() <= 0)
        bad("no frames simulated");
    if (!m.contains("game_seconds") || !m["game_seconds"].is_number() ||
        !(m["game_seconds"].get<double>() > 0.0))
        bad("no game time simulated");
    if (!m.contains("view") || !m["view"].is_object()) {
        bad("no \"view\" figures");
    } else {
        const json& v = m["view"];
        // Both ends of the range, 0 and 1, are allowed.
        for (const char* share : {"ball_in_safe_area", "user_marker_frames"})
            if (!v.contains(share) || !v[share].is_number() || v[share].get<double>() < 0.0 ||
                v[share].get<double>() > 1.0)
                bad(std::string("view \"") + share + "\" is not a share");
        if (!v.contains("ball_px_median") || !v["ball_px_median"].is_number() ||
            !(v["ball_px_median"].get<double>() > 0.0))
            bad("view \"ball_px_median\" is not a size");
        if (v.value("live_frames", 0) <= 0) bad("no open-play frames measured");
    }
    if (!m.contains("goals") || !m["goals"].is_array()) {
        bad("\"goals\" is not a list");
        return;
    }
    // Index 0 counts the home goals, index 1 the away goals.
    int goals[2] = {0, 0};
    for (const json& g : m["goals"]) {
        const std::string side = g.value("side", "");
        if (side != "home" && side != "away") {
            bad("a goal without a side");
            // Such a goal counts for neither team, and its half, clock and scorer go unchecked.
            continue;
        }
        ++goals[side == "home" ? 0 : 1];
        const int half = g.value("half", 0);
        if (half != 1 && half != 2) bad("a goal outside the two halves");
        if (!IsClockText(g.value("clock", ""))) bad("a goal without its clock");
        if (!g.contains("scorer") || !g["scorer"].is_string()) bad("a goal without its scorer");
    }
    // Each side is compared by itself, so goals listed as 1-2 under a score of 2-1 are caught
    // although the totals agree.
    if (goals[0] != home || goals[1] != away)
        bad("the goals listed (" + std::to_string(goals[0]) + "-" + std::to_string(goals[1]) +
            ") are not the score");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: autoplay_report_check FILE SEED MATCHES\n");
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return 1;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    const json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        std::fprintf(stderr, "%s: not a JSON object\n", path.c_str());
        return 1;
    }
    std::vector<std::string> problems;
    const unsigned long long seed = std::strtoull(argv[2], nullptr, 10);
    const std::size_t matches = std::strtoull(argv[3], nullptr, 10);
    if (!doc.contains("seed") || !doc["seed"].is_number_unsigned() ||
        doc["seed"].get<unsigned long long>() != seed)
        problems.push_back("\"seed\" is not " + std::to_string(seed));
    if (!doc.contains("matches") || !doc["matches"].is_array()) {
        problems.push_back("\"matches\" is not a list");
    } else {
        // A wrong count does not stop the matches that are there from being checked.
        if (doc["matches"].size() != matches)
            problems.push_back(std::to_string(doc["matches"].size()) + " matches, not " +
                               std::to_string(matches));
        for (std::size_t i = 0; i < doc["matches"].size(); ++i)
            CheckMatch(doc["matches"][i], "match " + std::to_string(i + 1), problems);
    }
    for (const std::string& p : problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), p.c_str());
    return problems.empty() ? 0 : 1;
}
