#include "art/GameSounds.h"

#include "art/CrowdSound.h"
#include "art/EffectSounds.h"
#include "art/MenuMusic.h"

namespace art {

std::array<Pcm, kSoundSourceCount> GenerateGameSounds() {
    return {MenuMusic::Generate(),        CrowdSound::Ambience(),
            EffectSounds::ShortWhistle(), EffectSounds::EndOfHalfWhistle(),
            EffectSounds::Kick(),         CrowdSound::Cheer(),
            EffectSounds::FrameHit()};
}

}  // namespace art
