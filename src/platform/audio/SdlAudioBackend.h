#pragma once
// Sound through SDL's audio device. The device pulls its sound on SDL's audio thread, which
// mixes from the voices the main thread publishes once a frame (VoiceMixer), so a slow frame, a
// scene load or an idle menu never starves it. The game's side of sound (the sources' state,
// their ends) stays on the main thread, moved on by real time; nothing flows back.
// Without a usable sound card it falls back to SDL's dummy driver; if even that fails, sound goes
// silent and sources still move on.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SdlAudioBackend : public AudioBackend {
  public:
    // Frames the device asks for at a time: short enough that a kick is heard with the frame that
    // made it, long enough for the audio thread to keep up on a busy machine.
    static constexpr std::size_t kDeviceFrames = 1024;

    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    void Pump(AudioSystem& system, double realDeltaTime) override;
    bool MixesAhead() const override { return device_ != 0; }

    bool open() const { return device_ != 0; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy"...), or "none".
    const char* driver() const;
    // Frames the device has taken from the mixer so far.
    std::uint64_t mixedFrames() const;

  private:
    struct Shared;
    static void Callback(void* shared, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    bool initialised_ = false;
    std::unique_ptr<Shared> shared_;
    double pendingFrames_ = 0.0;  // fractions of a frame carried to the next pump
};

}  // namespace platform
