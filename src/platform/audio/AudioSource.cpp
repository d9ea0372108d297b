/*
 * Runs the playback state of one sound source: stopped, playing or paused. Play makes the clip's
 * samples if it may, then either takes over a sound carried from the last scene or starts a new
 * voice and registers with the current AudioSystem. From then on the system moves the position
 * forward. With no system current, the state still changes but the position stands still and no
 * event is recorded.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      group(other.group),
      continueAcrossScenes(other.continueAcrossScenes),
      volume_(other.volume_) {}

// The system's list holds plain pointers to sources, so this one must leave it before its memory
// goes.
AudioSource::~AudioSource() {
    if (AudioSystem* system = AudioSystem::Current()) system->Detach(*this);
}

void AudioSource::SetVolume(float volume) {
    // A NaN would pass the clamp and reach the mixer; it means silence.
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    Notify(AudioEvent::Kind::Volume);
}

void AudioSource::Play() {
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    if (!clip) {
        DebugLog("audio: " + Describe() + " has no clip to play");
        return;
    }
    if (!IsActiveAndEnabled()) {
        DebugLog("audio: " + Describe() + " is inactive and cannot play");
        return;
    }
    AudioSystem* system = AudioSystem::Current();
    if (!system || !system->synthesisHeld()) clip->Prepare();
    // A restart cuts the sound it replaces.
    if (state_ == State::Playing && system) system->Stopped(voice_);
    // A takeover keeps the carried voice id and position, so no new voice is announced.
    if (state_ != State::Playing && continueAcrossScenes && system && system->TakeOver(*this)) {
        Notify(AudioEvent::Kind::Play);
        return;
    }
    position_ = 0;
    state_ = State::Playing;
    if (system) {
        // The id must be set before Started, which copies it into the announced voice.
        voice_ = ++system->lastVoice_;
        system->Attach(*this);
        system->Started(*this);
    }
    Notify(AudioEvent::Kind::Play);
}

void AudioSource::Pause() {
    // A paused source stays in the system's list and keeps its voice, so UnPause needs no new
    // start.
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    Notify(AudioEvent::Kind::Pause);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    Notify(AudioEvent::Kind::Resume);
}

void AudioSource::Stop() {
    // Makes a second Stop harmless, as when OnDisable and OnDestroy both run, and spares a sound
    // whose source SceneUnloading has already marked stopped.
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    position_ = 0;
    if (AudioSystem* system = AudioSystem::Current()) {
        system->Detach(*this);
        system->Stopped(voice_);
    }
    Notify(AudioEvent::Kind::Stop);
}

double AudioSource::time() const {
    return static_cast<double>(position_) / AudioClip::kSampleRate;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

std::string AudioSource::Describe() const {
    return "sound source \"" + (object() ? object()->name() : std::string("?")) + "\"";
}

void AudioSource::Notify(AudioEvent::Kind kind) const {
    if (AudioSystem* system = AudioSystem::Current()) system->Notify(kind, *this);
}

}  // namespace platform
