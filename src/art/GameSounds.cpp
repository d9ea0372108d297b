/*
 * Gathers the synthesised sounds, either as a full set or one at a time. Entries in both arrays
 * must follow the order of Sound, whose values serve as indexes, as in TargetDbA.
 */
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

Pcm GenerateGameSound(Sound sound) {
    switch (sound) {
        case Sound::MenuMusic:
            return MenuMusic::Generate();
        case Sound::Ambience:
            return CrowdSound::Ambience();
        case Sound::Whistle:
            return EffectSounds::ShortWhistle();
        case Sound::EndWhistle:
            return EffectSounds::EndOfHalfWhistle();
        case Sound::Kick:
            return EffectSounds::Kick();
        case Sound::Cheer:
            return CrowdSound::Cheer();
        case Sound::FrameHit:
            return EffectSounds::FrameHit();
    }
    return {};
}

std::array<SoundShape, kSoundSourceCount> GameSoundShapes() {
    return {
        {{1058400, 1}, {529200, 1}, {17640, 1}, {105840, 1}, {5292, 1}, {154350, 1}, {52920, 1}}};
}

}  // namespace art
