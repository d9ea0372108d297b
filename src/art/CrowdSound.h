#pragma once
// The crowd: the murmur and chants under a match (a loop) and the roar after a goal.

#include "art/Pcm.h"

namespace art {

class CrowdSound {
  public:
    static constexpr float kAmbienceSeconds = 12.0f;
    static constexpr float kCheerSeconds = 3.5f;

    static Pcm Ambience();
    static Pcm Cheer();
};

}  // namespace art
