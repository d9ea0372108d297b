/*
 * Draws a square icon as layers, back to front: striped grass, white pitch markings, then the ball
 * blended over them. All measures are fractions of the size, so both PNG files show the same
 * picture.
 */
#include "app/WebIcons.h"

#include <cmath>
#include <cstdio>

#include "art/BallIcon.h"
#include "art/Canvas.h"
#include "art/Colour.h"
#include "art/Image.h"
#include "platform/render/Png.h"

namespace football {
namespace {

art::Image IconImage(int size) {
    art::Image image(size, size);
    art::Canvas canvas(image);
    // Full bleed: a launcher's mask may cut any shape out of it.
    const float stripe = size / 6.0f;
    for (int i = 0; i < 6; ++i)
        canvas.FillRect(i * stripe, 0.0f, (i + 1) * stripe, static_cast<float>(size),
                        i % 2 ? art::Colour::Rgb(46, 125, 50) : art::Colour::Rgb(56, 142, 60));
    const float c = size * 0.5f;
    const art::Colour line{1.0f, 1.0f, 1.0f, 0.85f};
    canvas.FillRect(c - size * 0.008f, 0.0f, c + size * 0.008f, static_cast<float>(size), line);
    // The ring's inner radius, 0.30 of the size, exceeds the ball's 0.23, so grass shows between
    // them.
    canvas.FillRing(c, c, size * 0.30f, size * 0.316f, line);
    // The ball stays inside the middle 80%, the part every mask keeps.
    const int ball = static_cast<int>(std::lround(size * 0.46f));
    const art::Image ballImage = art::BallIcon::Make(ball);
    // Centres the ball: at size 192 it is 88 pixels wide (88.32 rounded) and starts at (192 - 88)
    // / 2 = 52.
    const int at = (size - ball) / 2;
    for (int y = 0; y < ball; ++y)
        for (int x = 0; x < ball; ++x) image.Blend(at + x, at + y, ballImage.At(x, y));
    return image;
}

}  // namespace

int WriteWebIcons(const std::string& directory) {
    // A failed write stops here, so an icon written before it stays on disk.
    for (const int size : {192, 512}) {
        const std::string path = directory + "/icon-" + std::to_string(size) + ".png";
        const art::Image image = IconImage(size);
        if (!platform::WritePng(path, image.width(), image.height(), image.pixels())) {
            std::fprintf(stderr, "football: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace football
