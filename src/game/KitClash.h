#pragma once
// Whether two kits can be told apart on the pitch, and which kits two sides should wear so that
// they can. Distances are CIE76 colour differences (Delta E in CIE Lab): about 2 is the smallest
// difference a person notices side by side, but a footballer is some 30 pixels tall, so sides
// need far more than that.

#include "vocabulary/ColourRgb.h"
#include "vocabulary/KitDescription.h"

namespace football {

// Below this kit distance two sides are too alike to tell apart at a glance on a phone screen.
// Purple against claret (about 16) and navy against royal blue (about 13) fall under it.
inline constexpr float kKitClashDistance = 30.0f;

// Delta E between two colours (0 for the same colour, about 100 from black to white).
float ColourDistance(const ColourRgb& a, const ColourRgb& b);

// The colour a shirt reads as from afar: its main colour mixed with the pattern's second colour
// by the share of the shirt that colour covers.
ColourRgb SeenShirtColour(const KitDescription& kit);

// How far apart two kits look: mostly the shirts, partly the shorts.
float KitDistance(const KitDescription& a, const KitDescription& b);

bool KitsClash(const KitDescription& a, const KitDescription& b);

// A team's two kits, indexed like the game's kit ids: 0 the home kit, 1 the away kit.
struct TeamKits {
    const KitDescription& home;
    const KitDescription& away;
    const KitDescription& operator[](int kit) const { return kit != 0 ? away : home; }
};

struct KitChoice {
    int home = 0;  // kit id each side wears
    int away = 0;
    bool changed = false;  // a side was moved off the kit asked for
    bool clash = false;    // even the most distinct of the four pairs is too alike
};

// Keeps the asked-for kits when they differ enough; otherwise the away side changes to its
// other kit, then the home side to its other kit, then both. When every pair clashes the most
// distinct pair is chosen and `clash` says so, for the caller to warn.
KitChoice ResolveKitClash(TeamKits home, int homeKit, TeamKits away, int awayKit);

}  // namespace football
