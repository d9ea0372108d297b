#pragma once
// Mipmap levels of an RGBA8 image made on the CPU, and its 16-bit packing. The GL texture upload
// hands them over level by level instead of asking for glGenerateMipmap, which a software
// rasteriser (llvmpipe) serves by compiling a blit shader: about 0.1 s at the first texture that
// asks.

#include <cstdint>
#include <vector>

namespace platform {

// The next level of a width x height image (rows top to bottom, 4 bytes a pixel): half the size
// on each axis, rounded down, at least 1, as GL sizes its levels. Each pixel is the bilinear
// sample at its centre, so an even size averages 2 x 2 blocks exactly and an odd one is
// resampled smoothly. Writes the new size to nextWidth and nextHeight.
std::vector<std::uint8_t> NextMipLevel(const std::vector<std::uint8_t>& rgba, int width, int height,
                                       int& nextWidth, int& nextHeight);

// The image packed as 16-bit RGB 5:6:5 (alpha dropped), with a 4 x 4 ordered dither so smooth
// shades keep their average instead of stepping into bands. Pixel (x, y) of the result is
// width * y + x.
std::vector<std::uint16_t> PackRgb565(const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace platform
