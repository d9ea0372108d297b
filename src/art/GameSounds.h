#pragma once
// Every sound of the game, in the order of the game controller's sound sources:
// 0 menu music, 1 match ambience, 2 kick-off and restart whistle, 3 end-of-half whistle,
// 4 ball kick, 5 goal, 6 ball against the goal frame.

#include <array>
#include <cstddef>

#include "art/Pcm.h"

namespace art {

inline constexpr int kSoundSourceCount = 7;
enum class Sound { MenuMusic, Ambience, Whistle, EndWhistle, Kick, Cheer, FrameHit };

std::array<Pcm, kSoundSourceCount> GenerateGameSounds();
// One of them alone, the same as its entry in GenerateGameSounds (for clips made on first play).
Pcm GenerateGameSound(Sound sound);

// The mix: each sound's file name when written out, and the A-weighted loudness it is made to
// (SoundMeter's gated level, dBFS, at full volume). The whistles cut through everything; the
// cheer and the frame's ring stand above play; the kick is short and clear but below the
// whistle; the music sits under speech level; the crowd's bed lies under all of them, its chants
// rising above it.
struct SoundTarget {
    const char* file;
    float loudnessDbA;
};
inline constexpr float kLoudnessTolerance = 1.5f;  // dB either side
inline constexpr float kPeakLimit = 0.891f;        // -1 dBFS: headroom for the mixer's sums
inline constexpr std::array<SoundTarget, kSoundSourceCount> kSoundTargets{{
    {"menu-music", -22.0f},
    {"match-ambience", -26.0f},
    {"whistle", -13.0f},
    {"end-whistle", -13.0f},
    {"kick", -19.0f},
    {"goal-cheer", -16.0f},
    {"frame-hit", -18.0f},
}};
inline constexpr float TargetDbA(Sound sound) {
    return kSoundTargets[static_cast<std::size_t>(sound)].loudnessDbA;
}

// Frames and channels of each of those sounds, known without synthesising them (for a backend
// nobody hears). A test holds them to the generated sounds.
struct SoundShape {
    std::size_t frames;
    int channels;
};
std::array<SoundShape, kSoundSourceCount> GameSoundShapes();

}  // namespace art
