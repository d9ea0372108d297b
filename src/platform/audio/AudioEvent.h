#pragma once
// One change of a sound source's playback, as the silent backend records it for tests.

#include <cstdint>
#include <string>

#include "platform/audio/AudioGroup.h"

namespace platform {

struct AudioEvent {
    enum class Kind { Play, Pause, Resume, Stop, End, Volume, MasterVolume };
    Kind kind = Kind::Play;
    std::string source;  // the source's scene object name; empty for MasterVolume
    std::string clip;    // empty when none
    AudioGroup group = AudioGroup::Effects;
    float volume = 1.0f;     // the source's own volume (MasterVolume: the new master volume)
    float effective = 1.0f;  // volume times the master volume of its group
    bool loop = false;
    std::uint64_t frame = 0;  // engine frame in which it happened
};

const char* ToString(AudioEvent::Kind kind);

}  // namespace platform
