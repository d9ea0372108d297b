#pragma once
// Every sound of the game, in the order of the game controller's sound sources:
// 0 menu music, 1 match ambience, 2 kick-off and restart whistle, 3 end-of-half whistle,
// 4 ball kick, 5 goal, 6 ball against the goal frame.

#include <array>
#include <cstddef>

#include "art/Pcm.h"

namespace art {

inline constexpr int kSoundSourceCount = 7;

std::array<Pcm, kSoundSourceCount> GenerateGameSounds();

// Frames and channels of each of those sounds, known without synthesising them (for a backend
// nobody hears). A test holds them to the generated sounds.
struct SoundShape {
    std::size_t frames;
    int channels;
};
std::array<SoundShape, kSoundSourceCount> GameSoundShapes();

}  // namespace art
