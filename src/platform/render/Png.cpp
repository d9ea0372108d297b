/*
 * Writes and reads RGBA8 pictures through stb, with four channels both ways and no padding between
 * rows. Both functions report failure by returning false, but only WritePng logs it.
 */
#include "platform/render/Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "platform/core/Log.h"

namespace platform {

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // stb gets a bare pointer and reads height rows of width * 4 bytes, so the buffer must match
    // exactly.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        DebugLog("WritePng '" + path + "': the picture is " + std::to_string(width) + "x" +
                 std::to_string(height) + " with " + std::to_string(rgba.size()) + " bytes");
        return false;
    }
    // The flip switch is global to stb, so it is set before each write.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        DebugLog("WritePng: cannot write '" + path + "'");
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) return false;
    // The outputs are touched only after a successful load, so a failure leaves the caller's
    // values alone.
    rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    width = w;
    height = h;
    return true;
}

}  // namespace platform
