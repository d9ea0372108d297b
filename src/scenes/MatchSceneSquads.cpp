/*
 * Creates both squads in one pass per side: for every place in the formation a footballer with his
 * highlights and pass blocker, plus separate nodes for his initial, attack and defence positions.
 * FootballerNodes collects the pointers, speeds and volume descriptors under the squad index,
 * which is also the index into Formation::For, so the two must keep the same order.
 */
#include "platform/core/SceneObject.h"
#include "scenes/Formation.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/PitchVolumes.h"
#include "vocabulary/SceneNames.h"

namespace football {

using platform::SceneObject;

void MatchSceneBuilder::BuildSquads(SceneObject& parent, MatchSceneNodes& nodes) {
    static constexpr std::string_view kHighlights[4] = {
        names::kHighlightSelected, names::kHighlightShot, names::kHighlightSprint,
        names::kHighlightPass};
    for (bool home : {true, false}) {
        SceneObject* squad = Node(parent, home ? names::kHomeSquad : names::kAwaySquad, {});
        SceneObject* formation =
            Node(parent, home ? names::kHomeFormation : names::kAwayFormation, {});
        const auto& places = Formation::For(home);
        auto& out = home ? nodes.home : nodes.away;
        for (int i = 0; i < kSquadSize; ++i) {
            const SquadPlace& place = places[i];
            FootballerNodes& f = out[i];
            const VolumeDesc volume = PitchVolumes::FootballerVolume(home);
            // The footballer's object carries his body volume's layer itself, and starts at the
            // same point as his InitialPosition node below.
            f.footballer =
                Node(*squad, names::Footballer(home, i), place.InitialPosition, volume.layer);
            f.volume = {f.footballer, volume};
            f.IsGoalkeeper = i == squad::kGoalkeeper;
            f.GoToAttackSpeed = place.GoToAttackSpeed;
            f.GoToDefenseSpeed = place.GoToDefenseSpeed;
            // Reads IsGoalkeeper, so it must come after that flag is set.
            f.PlayerSpeed = f.IsGoalkeeper ? kGoalkeeperSpeed : kOutfieldSpeed;

            // Formation nodes live outside the footballer, who moves.
            SceneObject* placeNode =
                Node(*formation, std::to_string(i) + " " + std::string(place.role), {});
            f.InitialPosition = Node(*placeNode, names::kInitialPosition, place.InitialPosition);
            f.AttackPosition = Node(*placeNode, names::kAttackPosition, place.AttackPosition);
            f.DefensePosition = Node(*placeNode, names::kDefensePosition, place.DefensePosition);

            // Highlights lie on the ground under the footballer; only the selected one shows.
            for (int h = 0; h < 4; ++h) {
                // The slot follows kHighlights: 0 selected, 1 shot, 2 sprint, 3 pass. Reordering
                // that array changes what each index shows.
                SceneObject* o = f.footballer->CreateChild(std::string(kHighlights[h]));
                // Relative to the footballer, so it moves with him: with his centre at 1.0 the
                // highlight lies at 0.05, just above the ground's top at 0.
                o->SetLocalPosition({0.0f, -0.95f, 0.0f});
                o->SetActive(false);
                f.ParticleHighlightObjects[h] = o;
            }
            const VolumeDesc block = PitchVolumes::PassLaneBlocker(home);
            // A child of its own, because the footballer's object already uses its layer for the
            // body volume. Take the layer from the descriptor: the home squad's blocker is on
            // kAwayPassBlocker, not on the layer named for home.
            SceneObject* b = f.footballer->CreateChild(std::string(names::kPassBlock));
            b->SetLayer(block.layer);
            f.passBlocker = {b, block};

            // Inactive until the intro has cloned and dressed the figures.
            f.footballer->SetActive(false);
        }
    }
}

}  // namespace football
