/*
 * Paints the stand row by row from the top: first the seat step, then a figure for each occupied
 * seat, built up as shirt, head, hair and sometimes a scarf. Later shapes cover earlier ones, so
 * the order matters. The choices for a seat come from LatticeNoise at its column and row, with a
 * different last argument for each trait so that one does not follow another.
 */
#include "art/CrowdTexture.h"

#include <array>

#include "art/Canvas.h"
#include "art/Noise.h"

namespace art {

Image CrowdTexture::Generate(const Colour& home, const Colour& away, int width, int height) {
    Image img(width, height, Colour::Rgb(58, 60, 70));
    Canvas c(img);
    const std::array<Colour, 6> clothes{Colour::Rgb(230, 230, 230), Colour::Rgb(40, 40, 50),
                                        Colour::Rgb(60, 90, 160),   Colour::Rgb(200, 170, 60),
                                        Colour::Rgb(150, 60, 60),   Colour::Rgb(90, 130, 90)};
    const std::array<Colour, 5> skins{Colour::Rgb(245, 210, 180), Colour::Rgb(220, 170, 130),
                                      Colour::Rgb(180, 120, 80), Colour::Rgb(120, 80, 50),
                                      Colour::Rgb(80, 55, 40)};
    const float rowH = static_cast<float>(height) / kRows;
    const int perRow = width / 16;
    // Dividing by the whole number of seats makes them fill the width exactly: 500 pixels give 31
    // seats of about 16.13.
    const float seatW = static_cast<float>(width) / perRow;
    for (int r = 0; r < kRows; ++r) {
        const float y0 = r * rowH;
        // The seat step: a light edge and the shadow of the row in front.
        c.FillRect(0, y0 + rowH * 0.82f, width, y0 + rowH, Colour::Rgb(92, 94, 104));
        c.FillRect(0, y0 + rowH * 0.8f, width, y0 + rowH * 0.84f, Colour::Rgb(130, 132, 140));
        for (int i = 0; i < perRow; ++i) {
            const float n = LatticeNoise(i, r, 21);
            if (n < 0.08f) continue;  // an empty seat here and there
            const float pick = LatticeNoise(i, r, 22);
            // Expects noise from 0 to 1: below 0.35 gives home, from there up to 0.5 away, and the
            // rest other clothes. The factor 5.99 keeps a noise of exactly 1 on index 5, the last
            // colour.
            Colour shirt = pick < 0.35f ? home
                           : pick < 0.5f
                               ? away
                               : clothes[static_cast<std::size_t>(LatticeNoise(i, r, 23) * 5.99f)];
            shirt = shirt.Scaled(0.85f + 0.3f * LatticeNoise(i, r, 24));
            const Colour skin = skins[static_cast<std::size_t>(LatticeNoise(i, r, 25) * 4.99f)];
            // Seats of one picture wrap round, so the crowd tiles without a seam.
            const float cx = (i + 0.5f) * seatW + (LatticeNoise(i, r, 26) - 0.5f) * seatW * 0.3f;
            const float stand = (LatticeNoise(i, r, 27) - 0.5f) * rowH * 0.12f;
            const float shoulders = y0 + rowH * 0.52f + stand;
            // Reaches down to 0.84 of the row, covering the light step edge drawn earlier.
            c.FillRect(cx - seatW * 0.36f, shoulders, cx + seatW * 0.36f, y0 + rowH * 0.84f, shirt);
            c.FillCircle(cx - seatW * 0.36f, shoulders + 2, 2.5f, shirt);
            c.FillCircle(cx + seatW * 0.36f, shoulders + 2, 2.5f, shirt);
            c.FillCircle(cx, shoulders - rowH * 0.14f, rowH * 0.17f, skin);
            const float hair = LatticeNoise(i, r, 28);
            // The number that grants hair also sets its brightness, from 0.6 to just under 1.3.
            if (hair < 0.7f)
                c.StrokeArc(cx, shoulders - rowH * 0.14f, rowH * 0.13f, 3.5f, 5.9f, rowH * 0.1f,
                            Colour::Rgb(40, 28, 20).Scaled(0.6f + hair));
            if (LatticeNoise(i, r, 29) < 0.12f)  // a raised scarf
                c.FillRect(cx + seatW * 0.2f, y0 + rowH * 0.1f, cx + seatW * 0.32f, shoulders,
                           pick < 0.5f ? home : away);
        }
    }
    return img;
}

}  // namespace art
