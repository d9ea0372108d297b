/*
 * Turns JSON text into a checked team database or a single error message. Load reads the file and
 * hands its text to Parse, which walks down from the root through teams to kits, crest and
 * players. Each reader fetches a field through small typed helpers, and the first failed check
 * throws BrokenFile, which unwinds to Parse and becomes the error text. A `where` prefix is passed
 * down and lengthened at each level, so the message locates the fault. Tournament size is a
 * separate check that loading does not run.
 */
#include "game/TeamDatabaseFile.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "vocabulary/TeamDatabaseVocabulary.h"

namespace football {
namespace {

using nlohmann::json;

// Thrown by the checks below and caught in Parse: the first fault ends the load.
struct BrokenFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `where` is joined straight onto `what`, so prefixes passed down end in a colon and a space.
// Being noreturn, it can also stand as the last statement of a function that returns a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw BrokenFile(where + what);
}

std::string Describe(const json& value) {
    if (value.is_string()) return "the text \"" + value.get<std::string>() + "\"";
    // Numbers are shown by value, while null, arrays, objects and booleans are shown by type name
    // only, which keeps a large nested value out of the message. Wrapping "number" in std::string
    // makes this a text comparison rather than one of pointers.
    return value.type_name() == std::string("number") ? value.dump() : value.type_name();
}

// The result refers into the parsed document, so it is valid only while that document lives. A key
// present with the value null passes here and is turned down by the caller's type check instead.
const json& Field(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) Fail(where, std::string(key) + " is missing");
    return *it;
}

const json& ObjectField(const json& object, const char* key, const std::string& where) {
    const json& v = Field(object, key, where);
    if (!v.is_object()) Fail(where, std::string(key) + " should be an object, not " + Describe(v));
    return v;
}

// Both bounds are inclusive. A number written as 7.0 is stored as floating point and is refused,
// even though its value is whole.
int IntField(const json& object, const char* key, const std::string& where, int lo, int hi) {
    const json& v = Field(object, key, where);
    if (!v.is_number_integer())
        Fail(where, std::string(key) + " should be a whole number, not " + Describe(v));
    bool inRange;
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();  // may exceed every signed type
        // Comparing as unsigned first matters: 18446744073709551615 converted to a signed 64-bit
        // value would turn into -1 and could pass a range that allows negatives. The `hi >= 0`
        // test comes before the cast because a negative limit would become a huge unsigned one.
        inRange =
            hi >= 0 && u <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(u) >= lo;
    } else {
        const std::int64_t i = v.get<std::int64_t>();
        inRange = i >= lo && i <= hi;
    }
    if (!inRange)
        Fail(where, std::string(key) + " " + v.dump() + " is outside " + std::to_string(lo) + "-" +
                        std::to_string(hi));
    // The range check has already confined the value to int bounds, so neither conversion can lose
    // digits.
    return static_cast<int>(v.get<std::int64_t>());
}

bool BoolField(const json& object, const char* key, const std::string& where) {
    const json& v = Field(object, key, where);
    if (!v.is_boolean())
        Fail(where, std::string(key) + " should be true or false, not " + Describe(v));
    return v.get<bool>();
}

std::string StringField(const json& object, const char* key, const std::string& where) {
    const json& v = Field(object, key, where);
    if (!v.is_string()) Fail(where, std::string(key) + " should be a text, not " + Describe(v));
    std::string s = v.get<std::string>();
    // Text made only of spaces and tabs counts as empty. Other text is returned as written,
    // without trimming, so later comparisons see its outer spaces too.
    if (s.find_first_not_of(" \t") == std::string::npos)
        Fail(where, std::string(key) + " is empty");
    return s;
}

template <std::size_t N>
std::string WordField(const json& object, const char* key, const std::string& where,
                      const std::array<std::string_view, N>& words) {
    std::string s = StringField(object, key, where);
    // The match is exact, including upper and lower case.
    if (std::find(words.begin(), words.end(), s) != words.end()) return s;
    std::string list;
    // The message lists the accepted words, so whoever edits the file can correct the entry from
    // it.
    for (std::string_view w : words) list += (list.empty() ? "" : ", ") + std::string(w);
    Fail(where, std::string(key) + " \"" + s + "\" is not one of " + list);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes beyond ASCII.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

ColourRgb ColourField(const json& object, const char* key, const std::string& where) {
    const json& v = Field(object, key, where);
    // A value that is not a string becomes empty text, which fails the length test, so wrong types
    // and malformed colours share one message.
    const std::string s = v.is_string() ? v.get<std::string>() : std::string();
    bool good = s.size() == 7 && s[0] == '#';
    // Testing `good` before the index keeps the loop from reading past the end of a short string.
    for (std::size_t i = 1; good && i < 7; ++i) good = HexDigit(s[i]) >= 0;
    if (!good)
        Fail(where, std::string(key) + " should be a colour like \"#1E4FA8\", not " + Describe(v));
    // Runs only after all six digits have passed, so HexDigit cannot return -1 here. "#1E4FA8"
    // gives 1 * 16 + 14 = 30, then 79 and 168.
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(HexDigit(s[i]) * 16 + HexDigit(s[i + 1]));
    };
    return {byte(1), byte(3), byte(5)};
}

// Accepts only A to Z, so accented letters fail. Empty text passes, which is why callers also need
// a check on length or blankness.
bool IsCapitals(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

KitDescription ReadKit(const json& team, const char* key, const std::string& where) {
    const json& k = ObjectField(team, key, where);
    // Adds the kit's key to the prefix, so a bad colour is reported under HomeKit or AwayKit.
    const std::string at = where + key + ": ";
    KitDescription kit;
    kit.pattern = WordField(k, "Pattern", at, kKitPatterns);
    kit.shirt = ColourField(k, "Shirt", at);
    kit.shirtTrim = ColourField(k, "ShirtTrim", at);
    kit.shorts = ColourField(k, "Shorts", at);
    kit.socks = ColourField(k, "Socks", at);
    kit.number = ColourField(k, "Number", at);
    return kit;
}

CrestDescription ReadCrest(const json& team, const std::string& where) {
    const json& c = ObjectField(team, "Crest", where);
    const std::string at = where + "Crest: ";
    CrestDescription crest;
    crest.shape = WordField(c, "Shape", at, kCrestShapes);
    crest.symbol = StringField(c, "Symbol", at);
    crest.initials = StringField(c, "Initials", at);
    // Only the upper length needs testing, as StringField has already refused empty initials.
    if (crest.initials.size() > 3 || !IsCapitals(crest.initials))
        Fail(at, "Initials \"" + crest.initials + "\" should be one to three capital letters");
    crest.primary = ColourField(c, "Primary", at);
    crest.secondary = ColourField(c, "Secondary", at);
    crest.accent = ColourField(c, "Accent", at);
    return crest;
}

PlayerRecord ReadPlayer(const json& p, const std::string& where, AppearanceCodes codes) {
    if (!p.is_object()) Fail(where, "should be an object, not " + Describe(p));
    // Unchecked codes still have to be whole numbers of 32 bits.
    const bool checked = codes == AppearanceCodes::Checked;
    // Both modes go through IntField, so a missing or non-integer code still ends the load when
    // codes are unchecked; only the limits differ.
    auto code = [&](const char* key, int max) {
        return checked ? IntField(p, key, where, 0, max)
                       : IntField(p, key, where, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max());
    };
    PlayerRecord r;
    r.PlayerName = StringField(p, "PlayerName", where);
    r.PlayerNumber = IntField(p, "PlayerNumber", where, kShirtNumberMin, kShirtNumberMax);
    r.PlayerPosition = WordField(p, "PlayerPosition", where, kPlayerPositions);
    r.IsLeftHanded = BoolField(p, "IsLeftHanded", where);
    r.PlayerSkinColor = code("PlayerSkinColor", kSkinColorMax);
    r.PlayerEyesColor = code("PlayerEyesColor", kEyesColorMax);
    r.PlayerHairType = code("PlayerHairType", kHairTypeMax);
    r.PlayerHairColor = code("PlayerHairColor", kHairColorMax);
    r.PlayerControl = IntField(p, "PlayerControl", where, kRatingMin, kRatingMax);
    r.PlayerDribble = IntField(p, "PlayerDribble", where, kRatingMin, kRatingMax);
    r.PlayerMarking = IntField(p, "PlayerMarking", where, kRatingMin, kRatingMax);
    r.PlayerSpeed = IntField(p, "PlayerSpeed", where, kRatingMin, kRatingMax);
    r.PlayerStamina = IntField(p, "PlayerStamina", where, kRatingMin, kRatingMax);
    r.PlayerShotPower = IntField(p, "PlayerShotPower", where, kRatingMin, kRatingMax);
    r.PlayerFinishing = IntField(p, "PlayerFinishing", where, kRatingMin, kRatingMax);
    r.PlayerGoalkeeping = IntField(p, "PlayerGoalkeeping", where, kRatingMin, kRatingMax);
    return r;
}

TeamRecord ReadTeam(const json& t, const std::string& source, std::size_t index,
                    AppearanceCodes codes) {
    // Until the name has been read, the team can be identified only by its index, counted from 0.
    // The name is therefore read first and then added to the prefix for all later messages.
    std::string where = source + ": team " + std::to_string(index) + ": ";
    if (!t.is_object()) Fail(where, "should be an object, not " + Describe(t));
    TeamRecord team;
    team.TeamName = StringField(t, "TeamName", where);
    where = source + ": team " + std::to_string(index) + " \"" + team.TeamName + "\": ";

    team.shortName = StringField(t, "ShortName", where);
    if (team.shortName.size() != 3 || !IsCapitals(team.shortName))
        Fail(where, "ShortName \"" + team.shortName + "\" should be three capital letters");
    const json& colours = ObjectField(t, "Colours", where);
    team.primary = ColourField(colours, "Primary", where + "Colours: ");
    team.secondary = ColourField(colours, "Secondary", where + "Colours: ");
    team.accent = ColourField(colours, "Accent", where + "Colours: ");
    team.crest = ReadCrest(t, where);
    team.homeKit = ReadKit(t, "HomeKit", where);
    team.awayKit = ReadKit(t, "AwayKit", where);
    // The kit screens tell the two jerseys apart by their textures: they must differ.
    if (team.homeKit == team.awayKit) Fail(where, "HomeKit and AwayKit are the same");

    const json& players = Field(t, "TeamPlayers", where);
    if (!players.is_array())
        Fail(where, "TeamPlayers should be an array, not " + Describe(players));
    // This minimum also protects the captain's index read below: it may run up to
    // kMinPlayersPerTeam - 1, so it always lands on an existing entry.
    if (players.size() < kMinPlayersPerTeam)
        Fail(where, "TeamPlayers has " + std::to_string(players.size()) +
                        " players, a match needs at least " + std::to_string(kMinPlayersPerTeam));
    std::set<int> numbers;
    for (std::size_t j = 0; j < players.size(); ++j) {
        const std::string at = where + "player " + std::to_string(j) + ": ";
        PlayerRecord p = ReadPlayer(players[j], at, codes);
        // insert reports false in `second` when the number is already in the set, so the later of
        // two players with the same number is the one named.
        if (!numbers.insert(p.PlayerNumber).second)
            Fail(at, "PlayerNumber " + std::to_string(p.PlayerNumber) +
                         " is already worn by another player of the team");
        // Only entry 0 is tied to the goalkeeper position; other entries may hold it as well.
        if (j == 0 && p.PlayerPosition != kGoalkeeperPosition)
            Fail(at, "PlayerPosition \"" + p.PlayerPosition +
                         "\": entry 0 plays in goal, so it should be \"GK\"");
        team.TeamPlayers.push_back(std::move(p));
    }
    // The captain lifts the trophy as a footballer of the starting eleven.
    team.PlayerCaptainID =
        IntField(t, "PlayerCaptainID", where, 0, static_cast<int>(kMinPlayersPerTeam) - 1);
    return team;
}

}  // namespace

TeamDatabaseLoad TeamDatabaseFile::Load(const std::string& path, AppearanceCodes codes) {
    platform::FileRead file = platform::ReadRegularFile(path);
    if (!file.ok()) {
        // The database stays empty, so ok() is false and the caller gets the read error unchanged.
        TeamDatabaseLoad r;
        r.error = file.error;
        return r;
    }
    return Parse(file.text, path, codes);
}

TeamDatabaseLoad TeamDatabaseFile::Parse(std::string_view text, const std::string& source,
                                         AppearanceCodes codes) {
    TeamDatabaseLoad result;
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // Syntax errors and numbers the library cannot hold (1e400) alike. Drop the library's
        // "[json.exception.parse_error.101] " tag; keep line and column.
        std::string what = e.what();
        const std::size_t close = what.find("] ");
        // Adding 2 steps over the bracket and the space; a message without such a tag is kept
        // whole.
        result.error = source + ": not valid JSON: " +
                       (close == std::string::npos ? what : what.substr(close + 2));
        return result;
    }
    try {
        const std::string where = source + ": ";
        if (!root.is_object()) Fail(where, "should hold an object, not " + Describe(root));
        TeamDatabase db;
        // Kept with the data so that CheckTournamentSize can name the file long after loading.
        db.source = source;
        db.title = StringField(root, "Database", where);
        const json& teams = Field(root, "Teams", where);
        if (!teams.is_array()) Fail(where, "Teams should be an array, not " + Describe(teams));
        if (teams.size() < 2)
            Fail(where,
                 "Teams has " + std::to_string(teams.size()) + " teams, a match needs at least 2");
        // Names and short names must each be unique across the whole database, so both sets
        // outlive the loop over teams.
        std::set<std::string> names;
        std::set<std::string> shortNames;
        for (std::size_t i = 0; i < teams.size(); ++i) {
            TeamRecord team = ReadTeam(teams[i], source, i, codes);
            const std::string at =
                source + ": team " + std::to_string(i) + " \"" + team.TeamName + "\": ";
            if (!names.insert(team.TeamName).second)
                Fail(at, "TeamName is already used by an earlier team");
            if (!shortNames.insert(team.shortName).second)
                Fail(at, "ShortName \"" + team.shortName + "\" is already used by an earlier team");
            // The sets hold their own copies of the names, so the record can be moved from here.
            db.teams.push_back(std::move(team));
        }
        // Assigned only once every team has passed, so a failed load never exposes a half-filled
        // database.
        result.database = std::move(db);
    } catch (const BrokenFile& e) {
        // BrokenFile is itself a std::exception, so its handler has to come first, or its message
        // would be wrapped in the general one below.
        result.error = e.what();
    } catch (const std::exception& e) {
        // Whatever else the library raises on odd input is a broken file too, never a crash.
        result.error = source + ": cannot be read as a team database (" + e.what() + ")";
    }
    return result;
}

// Kept apart from Parse because a sound database of any size from two teams up may be loaded. One
// with 24 teams parses well but gets a message here.
std::string TeamDatabaseFile::CheckTournamentSize(const TeamDatabase& database) {
    const std::size_t n = database.teams.size();
    if (database.Mode() == TournamentMode::Cup && n != kCupTeamCount)
        return database.source + ": " + std::to_string(n) +
               " teams: more than 20 teams run the cup, which is built for exactly 32";
    if (database.Mode() == TournamentMode::League && n != kLeagueTeamCount)
        return database.source + ": " + std::to_string(n) +
               " teams: 20 teams or fewer run the league, which is built for exactly 20";
    return {};
}

// Only builds the path; nothing is opened or checked until Load is called with it.
std::string TeamDatabaseFile::DefaultPath() {
    return platform::AssetDir() + "/teams/cup.json";
}

std::string TeamDatabaseFile::DefaultLeaguePath() {
    return platform::AssetDir() + "/teams/league.json";
}

}  // namespace football
