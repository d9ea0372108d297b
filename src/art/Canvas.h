#pragma once
// Anti-aliased 2D drawing onto an Image in pixel units (x right, y down). Coverage is found by
// signed distance, so edges stay smooth at any size without supersampling.

#include <vector>

#include "art/Image.h"
#include "platform/core/Math.h"

namespace art {

class Canvas {
  public:
    explicit Canvas(Image& image) : image_(image) {}
    Image& image() { return image_; }

    void Clear(const Colour& c);
    void FillRect(float x0, float y0, float x1, float y1, const Colour& c);
    void FillCircle(float cx, float cy, float radius, const Colour& c);
    // A ring between inner and outer radius.
    void FillRing(float cx, float cy, float inner, float outer, const Colour& c);
    // An arc of a ring from angle a0 to a1 in radians (0 along +x, turning towards +y).
    void StrokeArc(float cx, float cy, float radius, float a0, float a1, float width,
                   const Colour& c);
    // A line with round caps.
    void StrokeLine(platform::Vec2 a, platform::Vec2 b, float width, const Colour& c);
    // A filled polygon (any winding; even-odd rule).
    void FillPolygon(const std::vector<platform::Vec2>& points, const Colour& c);
    // Fills every pixel for which inside(x, y) holds (pixel centres), without anti-aliasing:
    // the kit patterns use it with their own edge softening.
    template <class Fn>
    void FillWhere(Fn&& shade) {
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x) shade(x, y);
    }

  private:
    // Blends c over the pixels of the box whose coverage() > 0; coverage takes the pixel centre.
    template <class Fn>
    void Cover(float x0, float y0, float x1, float y1, const Colour& c, Fn&& coverage);

    Image& image_;
};

}  // namespace art
