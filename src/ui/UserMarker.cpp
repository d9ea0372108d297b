/*
 * Each LateUpdate settles who is marked, then who would receive a pending pass, and only then
 * places both rings from those two results. Name labels are tinted afterwards, whether or not a
 * match is being played, as long as a MatchController exists.
 */
#include "ui/UserMarker.h"

#include "match/MatchController.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/render/TextLabel3D.h"
#include "players/PlayerController.h"

namespace football {

using platform::Vec3;

PlayerController* UserMarker::PendingPassTarget() {
    MatchController* mc = MatchController::instance;
    if (!mc || !mc->IsPassPending || !mc->SelectedPlayer) return nullptr;
    PlayerController* passer = mc->SelectedPlayer;
    const auto* stick = platform::VirtualJoystick::Find(MatchController::kJoystickName);
    // Stick vertical maps to pitch z, and y stays 0 to keep the aim flat.
    if (!stick) return nullptr;
    // The same aim the pass itself takes when the ball reaches the passer's feet.
    const Vec3 aim = platform::Normalized(Vec3(stick->Horizontal(), 0.0f, stick->Vertical()));
    PlayerController* target =
        mc->MinorAnglePlayer(passer->HomePlayer, aim, passer->object()->position());
    // Getting the passer back counts as no target, so the two rings never share a footballer.
    return target != passer ? target : nullptr;
}

void UserMarker::Place(platform::SceneObject* ring, const PlayerController* at, float height) {
    if (!ring) return;
    if (!at) {
        if (ring->activeSelf()) ring->SetActive(false);
        return;
    }
    const Vec3 p = at->object()->position();
    // Only x and z come from the footballer; the fixed height keeps the ring on the ground when he
    // leaves it.
    ring->SetPosition({p.x, height, p.z});
    if (!ring->activeSelf()) ring->SetActive(true);
}

void UserMarker::LateUpdate() {
    const MatchController* mc = MatchController::instance;
    PlayerController* user = nullptr;
    if (mc && mc->PlayingMatch && mc->SelectedPlayer &&
        mc->SelectedPlayer->object()->activeInHierarchy())
        user = mc->SelectedPlayer;
    marked_ = user;
    // Without a marked user the pass ring is hidden too, even if a pass is still pending.
    passTarget_ = user ? PendingPassTarget() : nullptr;
    Place(userRing, marked_, groundHeight);
    // The small lift, 0.034 against 0.03 by default, keeps overlapping rings from lying in the
    // same plane.
    Place(passTargetRing, passTarget_, groundHeight + 0.004f);
    TintLabels();
}

void UserMarker::TintLabels() {
    const MatchController* mc = MatchController::instance;
    if (!mc) return;
    for (bool home : {true, false}) {
        const bool user = home == mc->IsPlayerHome;
        for (PlayerController* p : home ? mc->HomeTeamPlayers : mc->AwayTeamPlayers)
            if (p && p->PlayerName)
                p->PlayerName->color = user ? kUserLabelColour : kOpponentLabelColour;
    }
}

void UserMarker::RemapReferences(const platform::CloneMap& map) {
    map.Remap(userRing);
    map.Remap(passTargetRing);
}

}  // namespace football
