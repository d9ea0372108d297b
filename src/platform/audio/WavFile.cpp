/*
 * Converts between float samples and 16-bit PCM WAV files, using byte-wise little-endian helpers
 * so the host's byte order does not matter. Writing builds the whole file in memory first; reading
 * loads the whole file and walks its chunks until it meets the sample data.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Lowest byte first: 44100 is 0xAC44 and is stored as 44 AC 00 00.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
std::uint32_t Get32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Get16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels,
              int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes of id and size: 44 header bytes minus 8 is 36.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        // NaN and infinity become silence; 0.5 scales to 16383.5 and rounds to 16384.
        const float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        Put16(out,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    f.close();
    // Tested after close, so a failed open, write or final flush is caught here.
    if (!f) {
        DebugLog("WriteWav: cannot write '" + path + "'");
        return false;
    }
    return true;
}

bool ReadWav(const std::string& path, WavData& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    WavData wav;
    bool format = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const std::uint32_t size = Get32(chunk + 4);
        // The loop condition keeps the subtraction from wrapping; a chunk that claims more bytes
        // than remain rejects the file.
        if (size > bytes.size() - at - 8) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (Get16(chunk + 8) != 1 || Get16(chunk + 22) != 16) return false;
            wav.channels = Get16(chunk + 10);
            wav.sampleRate = static_cast<int>(Get32(chunk + 12));
            format = wav.channels > 0 && wav.sampleRate > 0;
        } else if (std::memcmp(chunk, "data", 4) == 0 && format) {
            // Sample data counts only once a valid format was seen; an odd last byte is dropped.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(Get16(chunk + 8 + 2 * i)) / 32767.0f;
            out = std::move(wav);
            return true;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 14 bytes.
        at += 8 + size + (size & 1);
    }
    return false;
}

}  // namespace platform
