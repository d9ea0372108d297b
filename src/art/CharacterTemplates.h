#pragma once
// The seven character templates, by the game controller's template index: 0 and 1 the home and
// away menu figures, 2 and 3 the home and away outfield footballers, 4 and 5 the home and away
// goalkeepers, 6 the referee. Each is a template tree of the scene:
//   model root (the node the game turns; carries the blob shadow and, once added, the animator)
//     Hips > Spine > Head ... bone nodes, each carrying its rigid parts
//     NameLabel (3D text above the head)
// with exactly one part on each of the render layers 20 (the head: skin slot 0, eyes slot 1),
// 21 (the left boot), 22 (the shirt number), 23 (the hair parent with nine styles below it, one
// active) and 24 (the ball-holding point at the hands).

#include <array>
#include <functional>

#include "art/CharacterMaterials.h"
#include "art/CharacterRig.h"
#include "platform/core/Scene.h"

namespace art {

enum class CharacterKind {
    MenuHome,
    MenuAway,
    OutfieldHome,
    OutfieldAway,
    GoalkeeperHome,
    GoalkeeperAway,
    Referee
};
inline constexpr int kCharacterTemplateCount = 7;

class CharacterTemplates {
  public:
    // Called for each template's model root once its parts exist (the animation set-up).
    using Finish = std::function<void(platform::SceneObject& model, CharacterKind kind)>;

    static std::array<platform::SceneObject*, kCharacterTemplateCount> Build(
        platform::Scene& scene, const CharacterMaterials& materials, const Finish& finish = {});

    // Puts number (1 to 99; anything else shows no number) on the back of a built figure.
    static void SetShirtNumber(platform::SceneObject& model, int number);
    // Finds a bone node of a built figure by its name; null when there is none.
    static platform::SceneObject* FindBone(const platform::SceneObject& model, Bone bone);
};

}  // namespace art
