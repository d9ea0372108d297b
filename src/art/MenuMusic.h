#pragma once
// The menus' music: a bright four-chord loop at 120 beats a minute with drums, bass, pads and
// an arpeggio, 24 s long, made to repeat without a seam.

#include "art/Pcm.h"

namespace art {

class MenuMusic {
  public:
    static constexpr float kBeatsPerMinute = 120.0f;
    static constexpr int kBars = 12;

    static Pcm Generate();
};

}  // namespace art
