#pragma once
// The audio subsystem: the sources that are playing or paused, the master volumes of music
// and effects, and the mixer. Everything runs on the main thread: once a frame, after the
// frame's steps, the backend asks for as much mixed sound as its output needs (the SDL
// backend queues it on the device), so no sound code ever runs on another thread.
//
// Sound follows real time, not game time: a time scale of 0 does not pause the music.
// Mixed output is interleaved stereo float at 44100 Hz, clipped to [-1, 1].

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioGroup.h"
#include "platform/core/Subsystem.h"

namespace platform {

class Engine;
class AudioSource;

class AudioSystem : public Subsystem {
  public:
    static constexpr int kOutputChannels = 2;

    // Adds itself to the engine's subsystems and becomes Current() until destroyed.
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio system of the run; null when none was made (sources then keep their state
    // but make no sound and never reach their end).
    static AudioSystem* Current();

    // 0 to 1; values outside are clamped.
    void SetMasterVolume(AudioGroup group, float volume);
    float MasterVolume(AudioGroup group) const;

    // Mixes the next frames into out (frames * 2 floats, overwritten), moving every playing
    // source on; a source that reaches the end of its clip stops, or starts over if it loops.
    void Mix(float* out, std::size_t frames);
    // Moves the playing sources on by frames, as Mix would, without making the samples.
    void Advance(std::size_t frames);

    AudioBackend& backend() { return *backend_; }
    bool audible() const { return backend_->Audible(); }
    std::size_t activeSourceCount() const { return sources_.size(); }

    void PostUpdate() override;

  private:
    friend class AudioSource;
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);
    void Notify(AudioEvent::Kind kind, const AudioSource& source);
    void Render(float* out, std::size_t frames);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;  // playing or paused, in the order they started
    std::array<float, 2> master_{1.0f, 1.0f};
    AudioSystem* previous_ = nullptr;
};

}  // namespace platform
