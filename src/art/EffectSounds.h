#pragma once
// Short match sounds: the referee's whistle (short for kick-offs and restarts, long for the
// end of a half), the ball being kicked and the ball ringing off the goal frame.

#include "art/Pcm.h"

namespace art {

class EffectSounds {
  public:
    static Pcm Whistle(float seconds);
    static Pcm ShortWhistle() { return Whistle(0.35f); }
    // Two short blasts and a long one.
    static Pcm EndOfHalfWhistle();
    static Pcm Kick();
    static Pcm FrameHit();
};

}  // namespace art
