/*
 * Turns the records of a run into text and delivers it. ToJson builds the whole document in
 * memory, asking each match's view, play and tournament parts for their own fields, and Line gives
 * one match as a single summary line. WriteFile takes finished text and picks standard output or
 * an atomic file write, while CheckTarget applies the same "-" rule to a path without writing
 * anything.
 */
#include "app/AutoplayReport.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/core/Files.h"

namespace football {

namespace {
// Game time to the millisecond: enough for a reader, and free of float noise in the text.
double Milliseconds(double seconds) {
    // 151.23456 becomes 151234.56, rounds to 151235 and comes back as 151.235.
    return std::round(seconds * 1000.0) / 1000.0;
}
}  // namespace

std::string AutoplayReport::ToJson() const {
    // ordered_json keeps the fields in the order written here.
    nlohmann::ordered_json doc;
    doc["seed"] = seed;
    // Only a run stopped by a signal says so, so finished runs keep their bytes.
    if (interrupted) doc["interrupted"] = true;
    // Set to an empty array first, so a run with no finished match still has the key with [] as
    // its value; "goals" below does the same for a goalless match.
    doc["matches"] = nlohmann::ordered_json::array();
    for (const AutoplayMatch& m : matches) {
        nlohmann::ordered_json j;
        j["home"] = m.home;
        j["away"] = m.away;
        j["home_id"] = m.homeId;
        j["away_id"] = m.awayId;
        j["score"] = {m.homeScore, m.awayScore};
        if (m.penalties)
            j["penalties"] = {m.penalties->first, m.penalties->second};
        else
            j["penalties"] = nullptr;
        j["goals"] = nlohmann::ordered_json::array();
        for (const AutoplayGoal& g : m.goals) {
            nlohmann::ordered_json goal;
            goal["half"] = g.half;
            goal["clock"] = g.clock;
            goal["side"] = g.side;
            goal["scorer"] = g.scorer;
            j["goals"].push_back(std::move(goal));
        }
        j["halves"] = m.halves;
        j["frames"] = m.frames;
        j["game_seconds"] = Milliseconds(m.gameSeconds);
        j["view"] = m.view.ToJson();
        WritePlayFields(j, m.play);
        doc["matches"].push_back(std::move(j));
    }
    if (tournament) doc["tournament"] = tournament->ToJson();
    // Team and player names come from a user's database: invalid UTF-8 is replaced, not thrown.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string AutoplayReport::Line(std::size_t number, const AutoplayMatch& m) {
    // Holds only the numeric tail; the team names are joined as strings below, so a long name is
    // never cut by this size.
    char buf[160];
    std::string pens;
    if (m.penalties)
        pens = " (pens " + std::to_string(m.penalties->first) + "-" +
               std::to_string(m.penalties->second) + ")";
    std::snprintf(buf, sizeof buf, ", %d halves, %lld frames, %.1f game s", m.halves,
                  static_cast<long long>(m.frames), m.gameSeconds);
    return "match " + std::to_string(number) + ": " + m.home + " " + std::to_string(m.homeScore) +
           "-" + std::to_string(m.awayScore) + " " + m.away + pens + buf;
}

bool AutoplayReport::WriteFile(const std::string& path, const std::string& text,
                               std::string& error) {
    if (path == kStandardOutput) {
        // Output is buffered, so a full disk or closed pipe may only show at the flush; both calls
        // must succeed before the report counts as written.
        const bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                        std::fflush(stdout) == 0;
        if (!ok)
            error =
                "cannot write the report to standard output: " + std::string(std::strerror(errno));
        return ok;
    }
    std::string why;
    if (platform::WriteFileAtomically(path, text, why)) return true;
    error = "cannot write the report: " + why;
    return false;
}

std::string AutoplayReport::CheckTarget(const std::string& path) {
    if (path == kStandardOutput) return {};
    const std::string kind = platform::NonRegularKind(path);
    // An empty kind is the go-ahead, and the empty result passes it on to the caller.
    if (kind.empty()) return {};
    return "--report " + path + ": is " + kind + ", not a regular file";
}

}  // namespace football
