#pragma once
// Which master volume a sound source answers to (the settings screen sets both).

namespace platform {

enum class AudioGroup { Music, Effects };

inline const char* ToString(AudioGroup group) {
    return group == AudioGroup::Music ? "Music" : "Effects";
}

}  // namespace platform
