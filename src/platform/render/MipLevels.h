#pragma once
// Mipmap levels of an RGBA8 image made on the CPU. The GL texture upload hands them over level
// by level instead of asking for glGenerateMipmap, which a software rasteriser (llvmpipe) serves
// by compiling a blit shader: about 0.1 s at the first texture that asks.

#include <cstdint>
#include <vector>

namespace platform {

// The next level of a width x height image (rows top to bottom, 4 bytes a pixel): half the size
// on each axis, rounded down, at least 1, as GL sizes its levels. Each pixel is the bilinear
// sample at its centre, so an even size averages 2 x 2 blocks exactly and an odd one is
// resampled smoothly. Writes the new size to nextWidth and nextHeight.
std::vector<std::uint8_t> NextMipLevel(const std::vector<std::uint8_t>& rgba, int width, int height,
                                       int& nextWidth, int& nextHeight);

}  // namespace platform
