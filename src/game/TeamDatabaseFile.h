#pragma once
// Reads a team database from a JSON file and checks every field. A broken file gives one
// message naming the file, the team, the player and the field, e.g.
//   assets/teams/cup.json: team 3 "Harbour Rovers": player 5: PlayerSkinColor 9 is outside 0-7
// The file's layout is described in docs/TEAM_DATABASE.md.

#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/TeamDatabase.h"

namespace football {

struct TeamDatabaseLoad {
    std::optional<TeamDatabase> database;  // empty when the file is broken
    std::string error;                     // the reason, when it is

    bool ok() const { return database.has_value(); }
};

// Whether the players' appearance codes must lie in the ranges the game can show. The database
// check tool loads with Unchecked, so that it can list every faulty code instead of the load
// stopping at the first; the game always loads with Checked.
enum class AppearanceCodes { Checked, Unchecked };

class TeamDatabaseFile {
  public:
    // Any database of two or more sound teams loads; which mode it implies is Mode().
    static TeamDatabaseLoad Load(const std::string& path,
                                 AppearanceCodes codes = AppearanceCodes::Checked);
    // The same checks on text already in memory; `source` names it in messages.
    static TeamDatabaseLoad Parse(std::string_view text, const std::string& source,
                                  AppearanceCodes codes = AppearanceCodes::Checked);

    // The tournaments are built for exactly 32 (cup) or 20 (league) teams: any other count
    // would make them index teams that are not there. Empty when the database is playable.
    static std::string CheckTournamentSize(const TeamDatabase& database);

    // The database the game starts with: the cup's.
    static std::string DefaultPath();
    // The league's database.
    static std::string DefaultLeaguePath();
};

}  // namespace football
