// Team, kit and player customisation: the team grids, the chosen teams and kits, and the
// dressing of every footballer from the team database.
#include <string>

#include "game/GameController.h"
#include "game/KitClash.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel3D.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "players/PlayerController.h"
#include "ui/GUIManager.h"
#include "vocabulary/StoreKeys.h"
#include "vocabulary/UiIds.h"

namespace football {

namespace {
// Interface ids of the selection screens.
constexpr int kHairShapes = 9;
// Bounds the loop in DressHair, which tries shapes 1 to 9; entry 0 of HairShapeObjects is left
// alone.
constexpr int kBootColours = 6;

using platform::At;
// Writes into the shared material instead of replacing the pointer in the list, so whatever
// already holds that material shows the new jersey. A slot without a material is skipped.
void SetTexture(const std::vector<MaterialPtr>& kit, int slot,
                const std::shared_ptr<platform::Texture>& texture) {
    if (MaterialPtr m = At(kit, slot)) m->mainTexture = texture;
}
}  // namespace

// Pairs squad places with database entries by index and stops at the shorter of the two: with 11
// footballers and 18 listed players it gives 11 lines. An unknown team gives an empty text.
std::string GameController::SquadListText(int teamID, bool isHome) const {
    TeamDataObject* team = Team(teamID);
    if (!team) return {};
    // Used when there is no match controller to ask for the real squad size.
    std::size_t count = 11;
    if (matchController)
        count =
            (isHome ? matchController->HomeTeamPlayers : matchController->AwayTeamPlayers).size();
    std::string text;
    for (std::size_t i = 0; i < count && i < team->TeamPlayers.size(); ++i) {
        const PlayerDataObject* p = team->TeamPlayers[i];
        text += std::to_string(p->PlayerNumber) + ". " + p->PlayerName + "\n";
    }
    return text;
}

// An id outside the database returns before anything is written, so the last good choice stays
// both in memory and in the store.
void GameController::SelectTournamentTeam(int selectedTeamID) {
    TeamDataObject* team = Team(selectedTeamID);
    if (!team) return;
    TournamentTeamID = selectedTeamID;
    platform::PreferenceStore::Get().SetInt(keys::kTournamentTeamID, selectedTeamID);
    // Must follow SetInt, or the save would miss the new choice.
    SaveTournament();
    if (guiManager) {
        guiManager->SetImageSprite(uiid::kImageTournamentTeamLogo, team->TeamLogo);
        guiManager->UpdateLabelText(uiid::kLabelTournamentTeamName, team->TeamName);
    }
    // On the menu the tournament team wears the home-side materials, even if its next fixture is
    // away.
    UpdateUniformSelection(true, selectedTeamID);
}

// Unlike the tournament choice, nothing is stored here; the pick lives in QuickMatchHomeTeamID.
void GameController::SelectQuickMatchHomeTeam(int selectedTeamID) {
    TeamDataObject* team = Team(selectedTeamID);
    if (!team) return;
    QuickMatchHomeTeamID = selectedTeamID;
    if (guiManager) {
        guiManager->SetImageSprite(uiid::kImageFriendlyHomeLogo, team->TeamLogo);
        guiManager->UpdateLabelText(uiid::kLabelFriendlyHomeName, team->TeamName);
    }
    UpdateUniformSelection(true, selectedTeamID);
}

void GameController::SelectQuickMatchAwayTeam(int selectedTeamID) {
    TeamDataObject* team = Team(selectedTeamID);
    if (!team) return;
    QuickMatchAwayTeamID = selectedTeamID;
    if (guiManager) {
        guiManager->SetImageSprite(uiid::kImageFriendlyAwayLogo, team->TeamLogo);
        guiManager->UpdateLabelText(uiid::kLabelFriendlyAwayName, team->TeamName);
    }
    UpdateUniformSelection(false, selectedTeamID);
}

void GameController::UpdateHomeUniform() {
    UpdateUniformSelection(true, TournamentTeamID);
}

// Picking a team puts its side back to kit 0, so a kit chosen earlier with ToggleKit is lost. Slot
// 0 of the materials holds the worn jersey and slot 1 the other one, an order that ToggleKit and
// DressSquad also keep.
void GameController::UpdateUniformSelection(bool isHome, int selectedTeamID) {
    TeamDataObject* team = Team(selectedTeamID);
    if (!team) return;
    (isHome ? KitHomeTeamID : KitAwayTeamID) = 0;
    const auto& kit = isHome ? HomeTeamMaterials : AwayTeamMaterials;
    SetTexture(kit, 0, team->TeamJerseyHomeSprite);
    SetTexture(kit, 1, team->TeamJerseyAwaySprite);
    // The menu figures wear the captain's looks.
    if (PlayerDataObject* captain = At(team->TeamPlayers, team->PlayerCaptainID)) {
        // The captain's skin texture and hair colour are copied into the side's own materials, so
        // the entries of the shared lists stay unchanged for DressFace and DressHair.
        const MaterialPtr& body = isHome ? HomeBodyMaterial : AwayBodyMaterial;
        const MaterialPtr& hair = isHome ? HomeHairMaterial : AwayHairMaterial;
        if (MaterialPtr skin = At(PlayerBodyType0Materials, captain->PlayerSkinColor); skin && body)
            body->mainTexture = skin->mainTexture;
        if (MaterialPtr colour = At(PlayerHairMaterials, captain->PlayerHairColor); colour && hair)
            hair->color = colour->color;
    }
    if (!guiManager) return;
    const std::string squad = SquadListText(selectedTeamID, isHome);
    if (isHome) {
        guiManager->UpdateLabelText(uiid::kLabelFriendlyHomeSquad, squad);
        // The home side serves both the friendly and the tournament screen, so both squad labels
        // are filled; the away side has only the friendly one.
        guiManager->UpdateLabelText(uiid::kLabelTournamentSquad, squad);
    } else {
        guiManager->UpdateLabelText(uiid::kLabelFriendlyAwaySquad, squad);
    }
}

// Decides by the jersey texture actually in slot 0, not by the kit index. If the home jersey is
// worn, the slots swap and the index becomes 1; the next call finds the away jersey there and goes
// back to 0. Any other texture, such as another team's, also leads to the home jersey.
void GameController::ToggleKit(bool isHome, int teamID) {
    TeamDataObject* team = Team(teamID);
    if (!team) return;
    const auto& kit = isHome ? HomeTeamMaterials : AwayTeamMaterials;
    MaterialPtr worn = At(kit, 0);
    int& kitID = isHome ? KitHomeTeamID : KitAwayTeamID;
    if (!worn || worn->mainTexture != team->TeamJerseyHomeSprite) {
        SetTexture(kit, 0, team->TeamJerseyHomeSprite);
        SetTexture(kit, 1, team->TeamJerseyAwaySprite);
        kitID = 0;
    } else {
        SetTexture(kit, 0, team->TeamJerseyAwaySprite);
        SetTexture(kit, 1, team->TeamJerseyHomeSprite);
        kitID = 1;
    }
}

void GameController::ChangeUniformColor(bool isHome) {
    ToggleKit(isHome, isHome ? QuickMatchHomeTeamID : QuickMatchAwayTeamID);
}

// Works on the current fixture, so CurrentHomeTeamID and CurrentAwayTeamID must be set first;
// ChangeUniformColor uses the friendly's picks instead.
void GameController::ChangeTournamentUniformColor(bool isHome) {
    ToggleKit(isHome, isHome ? CurrentHomeTeamID : CurrentAwayTeamID);
}

// Dresses one side from its current team id and kit index, both of which must be settled before
// the call.
void GameController::DressSquad(bool isHome) {
    const int teamID = isHome ? CurrentHomeTeamID : CurrentAwayTeamID;
    // A marker (99) or any other id outside the database dresses nobody: the figures keep what
    // they wear, rather than read past the database.
    TeamDataObject* team = Team(teamID);
    if (!team || !matchController) return;
    const auto& kit = isHome ? HomeTeamMaterials : AwayTeamMaterials;
    const int kitID = isHome ? KitHomeTeamID : KitAwayTeamID;
    SetTexture(kit, 0, kitID != 0 ? team->TeamJerseyAwaySprite : team->TeamJerseyHomeSprite);
    SetTexture(kit, 1, kitID != 0 ? team->TeamJerseyHomeSprite : team->TeamJerseyAwaySprite);

    const auto& squad =
        isHome ? matchController->HomeTeamPlayers : matchController->AwayTeamPlayers;
    for (std::size_t i = 0; i < squad.size(); ++i) {
        PlayerController* footballer = squad[i];
        // Footballer i wears the looks of database player i, so the order of both lists matters. A
        // place missing on either side is skipped and the rest are still dressed.
        PlayerDataObject* p = At(team->TeamPlayers, static_cast<int>(i));
        if (!footballer || !p) continue;
        DressFace(*footballer, *p);
        DressHair(*footballer, *p);
        DressBoots(*footballer);
        if (footballer->PlayerName) footballer->PlayerName->text = p->PlayerName;
    }
}

// Changes only the two kit indices, not the textures, so DressSquad has to run afterwards for a
// new choice to be seen. With either team unknown it reports no clash and leaves the indices
// alone.
bool GameController::AvoidKitClash() {
    TeamDataObject* home = Team(CurrentHomeTeamID);
    TeamDataObject* away = Team(CurrentAwayTeamID);
    if (!home || !away) return false;
    const KitChoice choice = ResolveKitClash({home->HomeKit, home->AwayKit}, KitHomeTeamID,
                                             {away->HomeKit, away->AwayKit}, KitAwayTeamID);
    if (choice.changed)
        platform::DebugLog("GameController: kits of " + home->TeamName + " and " + away->TeamName +
                           " too alike, wearing kits " + std::to_string(choice.home) + " and " +
                           std::to_string(choice.away));
    KitHomeTeamID = choice.home;
    KitAwayTeamID = choice.away;
    return choice.clash;
}

void GameController::DressFace(PlayerController& footballer, const PlayerDataObject& p) const {
    if (!footballer.BodyShapeObject) return;
    auto* body = footballer.BodyShapeObject->GetComponent<platform::MeshRenderer>();
    if (!body) return;
    // Works on a local copy of the list: slot 0 takes the skin, slot 1 the eyes, and further slots
    // are handed back as they were.
    std::vector<MaterialPtr> materials = body->materials();
    // Makes sure slots 0 and 1 exist before they are written.
    if (materials.size() < 2) materials.resize(2);
    if (MaterialPtr skin = At(PlayerBodyType0Materials, p.PlayerSkinColor)) materials[0] = skin;
    if (MaterialPtr eyes = At(PlayerEyesMaterials, p.PlayerEyesColor)) materials[1] = eyes;
    body->SetMaterials(std::move(materials));
}

// Hair type k shows hair shape k + 1 (entry 0 is the shapes' parent); the others hide.
void GameController::DressHair(PlayerController& footballer, const PlayerDataObject& p) const {
    for (int k = 1; k <= kHairShapes; ++k) {
        platform::SceneObject* hair = At(footballer.HairShapeObjects, k);
        if (!hair) continue;
        // Hair type 0 shows shape 1 and type 8 shows shape 9. A type outside 0 to 8 matches no
        // shape, so all of them are hidden.
        const bool shown = k == p.PlayerHairType + 1;
        hair->SetActive(shown);
        if (shown)
            if (auto* r = hair->GetComponent<platform::MeshRenderer>())
                if (MaterialPtr colour = At(PlayerHairMaterials, p.PlayerHairColor))
                    r->SetMaterial(colour);
    }
}

// Boots are a fresh random colour at every dressing.
void GameController::DressBoots(PlayerController& footballer) const {
    // Drawn once per footballer, so team-mates can differ and a repeated PlayerCustomization
    // changes the boots again.
    const int boots = platform::Rng().Range(0, kBootColours);
    if (footballer.BootsShapeObject)
        if (auto* r = footballer.BootsShapeObject->GetComponent<platform::MeshRenderer>())
            if (MaterialPtr m = At(PlayerBootsMaterials, boots)) r->SetMaterial(m);
}

// Call it after the current team ids are set and any kit clash is resolved, since both sides are
// dressed from those values.
void GameController::PlayerCustomization() {
    DressSquad(true);
    DressSquad(false);
}

}  // namespace football
