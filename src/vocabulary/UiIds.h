#pragma once
// Every id of GUIManager's arrays that the game's code uses, by name. docs/UI_IDS.md says what
// each one is and who uses it. The array counts are checked at compile time against the ids.

#include <array>

namespace football::uiid {

// --- Array lengths the game scene's user interface provides ---
inline constexpr int kPanelCount = 32;
inline constexpr int kLabelCount = 40;
inline constexpr int kImageCount = 31;
inline constexpr int kButtonCount = 8;
inline constexpr int kSliderCount = 3;
inline constexpr int kObjectCount = 5;

// --- Panels ---
inline constexpr int kOverlay = 0;  // the transition overlay, drawn above everything
inline constexpr int kMenuBackdrop = 1;
inline constexpr int kMainMenu = 2;
inline constexpr int kModeMenu = 3;  // friendly or tournament
inline constexpr int kTournamentInfo = 4;
inline constexpr int kMoreGames = 5;
inline constexpr int kFriendly = 6;
inline constexpr int kTournamentTeamChoice = 7;
inline constexpr int kReplaceTournament = 8;
inline constexpr int kTournamentMenu = 9;
inline constexpr int kDebug = 10;     // the database check tool
inline constexpr int kSettings = 11;  // volumes, fullscreen, frame rate; over the menu or pause
inline constexpr int kMatchIntro = 12;
inline constexpr int kScoreBoard = 13;
inline constexpr int kResult = 14;  // half time and full time
inline constexpr int kCupView = 15;
inline constexpr int kChampion = 16;  // another team won the tournament
inline constexpr int kMatchControls = 17;
inline constexpr int kGoalBanner = 18;
inline constexpr int kLeagueFixtures = 19;  // the league view's fixtures page
inline constexpr int kGroupTables = 20;
inline constexpr int kCupFixtures = 21;
inline constexpr int kCupScorers = 22;
inline constexpr int kBracket = 23;
inline constexpr int kTournamentFrame = 24;  // shown with the tournament views
inline constexpr int kTeamOut = 25;          // the user's team is out of the cup
inline constexpr int kPreMatch = 26;
inline constexpr int kPenaltyButtons = 27;
inline constexpr int kPenaltyBoard = 28;
inline constexpr int kPause = 29;
inline constexpr int kLeagueView = 30;
inline constexpr int kLeagueTable = 31;

// --- Labels ---
inline constexpr int kLabelTournamentTeamName = 0;
inline constexpr int kLabelFriendlyHomeName = 1;
inline constexpr int kLabelFriendlyAwayName = 2;
inline constexpr int kLabelIntroTitle = 6;  // "Tournament Match" or "Friendly Match"
inline constexpr int kLabelIntroHomeName = 7;
inline constexpr int kLabelIntroAwayName = 8;
inline constexpr int kLabelHalf = 9;
inline constexpr int kLabelClock = 10;
inline constexpr int kLabelScoreBoardHome = 11;
inline constexpr int kLabelScoreBoardAway = 12;
inline constexpr int kLabelResultHome = 13;
inline constexpr int kLabelResultAway = 14;
inline constexpr int kLabelResultTitle = 15;  // "Half Time" or "End Match"
inline constexpr int kLabelResultHomeName = 16;
inline constexpr int kLabelResultAwayName = 17;
inline constexpr int kLabelCupTeamName = 18;
inline constexpr int kLabelFriendlyHomeSquad = 19;
inline constexpr int kLabelFriendlyAwaySquad = 20;
inline constexpr int kLabelTournamentSquad = 21;
inline constexpr int kLabelPreMatchHomeName = 22;
inline constexpr int kLabelPreMatchHomeLineUp = 23;
inline constexpr int kLabelPreMatchAwayName = 24;
inline constexpr int kLabelPreMatchAwayLineUp = 25;
inline constexpr int kLabelResultHomePenalties = 26;
inline constexpr int kLabelResultAwayPenalties = 27;
inline constexpr int kLabelShootButton = 28;   // "SHOOT" or "TACKLE"
inline constexpr int kLabelSprintButton = 29;  // "RUN" or "PRESS"
inline constexpr int kLabelPassButton = 30;    // "PASS" or "CHANGE"
inline constexpr int kLabelTitleFirst = 31;    // labels 31 to 37 show the game's title
inline constexpr int kLabelTitleLast = 37;
inline constexpr int kLabelLeagueTeamName = 38;

// --- Images ---
inline constexpr int kImageTournamentTeamLogo = 0;
inline constexpr int kImageFriendlyHomeLogo = 1;
inline constexpr int kImageFriendlyAwayLogo = 2;
inline constexpr int kImageIntroHomeLogo = 5;
inline constexpr int kImageIntroAwayLogo = 6;
inline constexpr int kImageScoreBoardHomeLogo = 7;
inline constexpr int kImageScoreBoardAwayLogo = 8;
inline constexpr int kImageResultHomeLogo = 9;
inline constexpr int kImageResultAwayLogo = 10;
inline constexpr int kImageChampionLogo = 11;
inline constexpr int kImageCupTeamLogo = 12;
inline constexpr int kImagePreMatchHomeLogo = 15;
inline constexpr int kImagePreMatchAwayLogo = 16;
inline constexpr int kImagePenaltyBoardHomeLogo = 17;
inline constexpr int kImagePenaltyBoardAwayLogo = 18;
inline constexpr int kImagePenaltyMarkerFirst = 19;  // kick n is 19 + n, n = 0 to 9
inline constexpr int kImagePenaltyMarkerLast = 28;
inline constexpr int kImageLeagueTeamLogo = 29;
// The eleventh kick's marker. Its own id: 29 is the league view's logo, which a shoot-out must
// not recolour.
inline constexpr int kImagePenaltyEleventhKick = 30;

// --- Buttons, sliders, objects ---
inline constexpr int kButtonContinueTournament = 0;
inline constexpr int kSliderHudFirst = 0;  // sliders 0 to 2 feed the HUD markers
inline constexpr int kSliderHudLast = 2;
inline constexpr int kObjectSideMirror = 1;        // mirrored (scale x -1) for the away side
inline constexpr int kObjectPenaltyScores = 3;     // the shoot-out score on the result panel
inline constexpr int kObjectSecondHalfButton = 4;  // starts the second half

// --- Every id the game's code uses, per array ---
inline constexpr std::array kPanelsUsed = {0,  1,  2,  4,  6,  7,  8,  9,  11, 12,
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                           23, 24, 25, 26, 27, 28, 29, 30, 31};
inline constexpr std::array kLabelsUsed = {0,  1,  2,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                           15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
inline constexpr std::array kImagesUsed = {0,  1,  2,  5,  6,  7,  8,  9,  10, 11, 12, 15, 16, 17,
                                           18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
inline constexpr std::array kButtonsUsed = {kButtonContinueTournament};
inline constexpr std::array kSlidersUsed = {0, 1, 2};
inline constexpr std::array kObjectsUsed = {kObjectSideMirror, kObjectPenaltyScores,
                                            kObjectSecondHalfButton};

constexpr bool AllBelow(const auto& ids, int count) {
    for (int id : ids)
        if (id < 0 || id >= count) return false;
    return true;
}
static_assert(AllBelow(kPanelsUsed, kPanelCount), "a panel id lies past GUIManager's panels");
static_assert(AllBelow(kLabelsUsed, kLabelCount), "a label id lies past GUIManager's labels");
static_assert(AllBelow(kImagesUsed, kImageCount), "an image id lies past GUIManager's images");
static_assert(AllBelow(kButtonsUsed, kButtonCount), "a button id lies past GUIManager's buttons");
static_assert(AllBelow(kSlidersUsed, kSliderCount), "a slider id lies past GUIManager's sliders");
static_assert(AllBelow(kObjectsUsed, kObjectCount), "an object id lies past GUIManager's objects");
static_assert(kImageLeagueTeamLogo > kImagePenaltyMarkerLast &&
                  kImagePenaltyEleventhKick != kImageLeagueTeamLogo,
              "a shoot-out marker would recolour the league view's logo");

}  // namespace football::uiid
