#pragma once
// A sound source on a scene object: one clip, its volume, whether it loops, and whether it
// starts by itself each time its object becomes active.
//
//   Play     starts the clip from its beginning (a paused source resumes where it was)
//   Pause    holds the position; isPlaying() is false while paused
//   UnPause  resumes a paused source
//   Stop     ends playback and rewinds
// A source whose object is deactivated or destroyed stops, except that one marked
// continueAcrossScenes and playing when its scene unloads leaves its sound playing: the next
// scene's source of the same clip, also marked, takes it over where it is when it plays (by the
// end of that scene's first frame; else it stops).

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioGroup.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public ComponentOf<AudioSource> {
  public:
    // Editor fields.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    AudioGroup group = AudioGroup::Effects;
    bool continueAcrossScenes = false;

    AudioSource() = default;
    // Copies the editor fields only: a clone starts stopped.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    float volume() const { return volume_; }
    // 0 to 1; values outside are clamped. Takes effect at once, also while playing.
    void SetVolume(float volume);

    void Play();
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    double time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    std::string Describe() const;
    void Notify(AudioEvent::Kind kind) const;

    float volume_ = 1.0f;
    State state_ = State::Stopped;
    std::size_t position_ = 0;  // frames into the clip
    std::uint64_t voice_ = 0;   // this playback's voice; a new one on each start
};

}  // namespace platform
