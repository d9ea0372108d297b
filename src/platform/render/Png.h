#pragma once
// PNG files of RGBA8 pictures (rows top to bottom): screenshots, the art gallery, render tests.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Writes the picture; false with a log line naming the file when it cannot be written.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);
// Reads a PNG as RGBA8; false (and nothing changed) when the file is missing or not a PNG.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace platform
