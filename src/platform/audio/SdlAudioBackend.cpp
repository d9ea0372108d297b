#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::size_t kFrameBytes = sizeof(float) * AudioSystem::kOutputChannels;

SDL_AudioDeviceID OpenDevice() {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioSystem::kOutputChannels;
    want.samples = 512;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DebugLog(std::string("audio: SDL audio unavailable (") + SDL_GetError() + "); silent");
        return;
    }
    initialised_ = true;
    device_ = OpenDevice();
    if (device_ == 0) {
        // A machine without a sound card: the driver initialises but has no device to open.
        DebugLog(std::string("audio: no sound device (") + SDL_GetError() +
                 "); using the dummy driver");
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") == 0) device_ = OpenDevice();
    }
    if (device_ == 0) {
        DebugLog(std::string("audio: cannot open any sound device (") + SDL_GetError() +
                 "); silent");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* SdlAudioBackend::driver() const {
    const char* name = device_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "none";
}

std::size_t SdlAudioBackend::queuedFrames() const {
    return device_ != 0 ? SDL_GetQueuedAudioSize(device_) / kFrameBytes : 0;
}

void SdlAudioBackend::Pump(AudioSystem& system, double realDeltaTime) {
    if (device_ == 0) {
        silentPending_ += realDeltaTime * AudioClip::kSampleRate;
        const double whole = std::floor(silentPending_);
        silentPending_ -= whole;
        if (whole > 0) system.Advance(static_cast<std::size_t>(whole));
        return;
    }
    const std::size_t queued = queuedFrames();
    if (queued >= kQueuedFrames) return;
    const std::size_t frames = kQueuedFrames - queued;
    buffer_.resize(frames * AudioSystem::kOutputChannels);
    system.Mix(buffer_.data(), frames);
    if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * kFrameBytes)) != 0)
        DebugLog(std::string("audio: cannot queue sound (") + SDL_GetError() + ")");
}

}  // namespace platform
