/*
 * Builds the trophy as one mesh and creates its two coloured materials. The cup and handles go
 * into the first submesh and the plinth into the second, so a renderer must list gold before
 * plinth.
 */
#include "art/Trophy.h"

#include <cmath>

#include "art/MeshBuilder.h"

namespace art {

using platform::Vec2;
using platform::Vec3;

std::shared_ptr<platform::Mesh> Trophy::Mesh() {
    MeshBuilder b;
    // Cup: foot, stem, knop, bowl with a lip, as one turned profile (radius, height).
    b.Lathe({{0.0f, 0.16f},
             {0.11f, 0.16f},
             {0.1f, 0.2f},
             {0.04f, 0.24f},
             {0.035f, 0.36f},
             {0.065f, 0.39f},
             {0.04f, 0.42f},
             {0.06f, 0.46f},
             {0.15f, 0.56f},
             {0.2f, 0.7f},
             {0.21f, 0.8f},
             {0.23f, 0.82f},
             {0.2f, 0.83f},
             {0.0f, 0.74f}},
            12);
    // Handles: arcs of tube from the bowl's rim down to its waist.
    for (float side : {-1.0f, 1.0f}) {
        Vec3 prev{};
        for (int i = 0; i <= 6; ++i) {
            // Half a turn in six steps: i = 0 gives (0.2, 0.78), i = 3 bulges out to (0.31, 0.68)
            // and i = 6 returns to (0.2, 0.58).
            const float a = 3.14159265f * static_cast<float>(i) / 6.0f;
            const Vec3 p{side * (0.2f + 0.11f * std::sin(a)),
                         0.78f - 0.2f * (1 - std::cos(a)) * 0.5f, 0};
            if (i > 0) b.Tube(prev, p, 0.022f, 0.022f, 5);
            prev = p;
        }
    }
    // Geometry added from here takes material slot 1. The plinth's top at 0.16 meets the cup's
    // foot, so change both together.
    b.SetSubmesh(1);
    b.Lathe(
        {{0.0f, 0.0f}, {0.16f, 0.0f}, {0.16f, 0.1f}, {0.13f, 0.12f}, {0.13f, 0.16f}, {0.0f, 0.16f}},
        8);
    return b.Build("trophy");
}

platform::MaterialPtr Trophy::Gold() {
    return platform::Material::Create("trophy-gold", {1.0f, 0.8f, 0.3f, 1.0f});
}

platform::MaterialPtr Trophy::Plinth() {
    return platform::Material::Create("trophy-plinth", {0.12f, 0.1f, 0.1f, 1.0f});
}

}  // namespace art
