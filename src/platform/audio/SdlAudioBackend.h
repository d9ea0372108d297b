#pragma once
// Sound through SDL's audio device. The mix is made on the main thread and queued on the
// device (SDL_QueueAudio), topped up once a frame to a little more than two frames of sound,
// so nothing of ours runs on SDL's audio thread. Without a usable sound card it falls back to
// SDL's dummy driver; if even that fails, sound goes silent and sources still move on.

#include <cstdint>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SdlAudioBackend : public AudioBackend {
  public:
    // Sound queued ahead of the device: enough to ride out a slow frame, short enough that a
    // kick is heard with the frame that made it.
    static constexpr std::size_t kQueuedFrames = 2048;

    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    void Pump(AudioSystem& system, double realDeltaTime) override;

    bool open() const { return device_ != 0; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy"...), or "none".
    const char* driver() const;
    std::size_t queuedFrames() const;

  private:
    std::uint32_t device_ = 0;
    bool initialised_ = false;
    std::vector<float> buffer_;
    double silentPending_ = 0.0;  // when no device: frames owed to the sources
};

}  // namespace platform
