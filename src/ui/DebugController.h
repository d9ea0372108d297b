#pragma once
// The developer's tool of the game scene (debug panel 10):
//   CheckDataBase  logs the database's mode and every player of a starting eleven whose
//                  appearance codes lie outside what the game can show (the codes index the
//                  skin, eye and hair materials and the hair shapes); `--check-teams` asks it
//                  for every player, reserves included, as a normal start refuses those too;
//   TestTitleScene stages the trophy ceremony for the team typed into homeTeamIDField, so the
//                  ceremony can be looked at without winning a tournament.
// Its log lines are in Portuguese, as the studio's tools are.

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class InputField;
}

namespace football {

class GameController;
class GUIManager;
class MatchController;

class DebugController : public platform::ComponentOf<DebugController> {
  public:
    static constexpr const char* kTestTitleSceneRoutine = "TestTitleSceneRoutine";
    // Log lines.
    static constexpr const char* kCupModePrefix = "Modo de Jogo: Copa. Número de Times: ";
    static constexpr const char* kLeagueModePrefix =
        "Modo de Jogo: Pontos Corridos. Número de Times: ";
    static constexpr const char* kHairTypePrefix = "Cabelo com código (";
    static constexpr const char* kEyesColorPrefix = "Olho com código (";
    static constexpr const char* kHairColorPrefix = "Cor do Cabelo com código (";
    static constexpr const char* kSkinColorPrefix = "Cor do Pele com código (";
    static constexpr const char* kInvalidInPlayer = ") inválido no Jogador ";
    static constexpr const char* kOfTeam = " do time ";
    static constexpr const char* kCheckDone = "Fim da checagem do Banco de Dados.";
    static constexpr const char* kTestingPrefix = "Testando Cena do Título com o Time: ";
    // Players checked per team: the starting eleven, who are dressed for a match.
    static constexpr int kCheckedPlayers = 11;
    // Every player of a team, reserves included.
    static constexpr int kEveryPlayer = std::numeric_limits<int>::max();

    DebugController();

    GameController* gameController = nullptr;
    MatchController* matchController = nullptr;
    GUIManager* guiManager = nullptr;
    platform::InputField* homeTeamIDField = nullptr;  // the team id, in decimal
    platform::InputField* awayTeamIDField = nullptr;  // nothing reads it

    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void CheckDataBase(int playersPerTeam = kCheckedPlayers);
    void TestTitleScene();
    platform::Routine TestTitleSceneRoutine();

    // A decimal integer, with optional sign and surrounding spaces; nothing for anything else.
    static std::optional<int> ParseTeamId(std::string_view text);

  private:
    // The typed team id when it is a team of the database; logged and nothing otherwise.
    std::optional<int> TypedTeam() const;
};

}  // namespace football
