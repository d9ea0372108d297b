#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cmath>
#include <mutex>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/Log.h"

namespace platform {

// What the two threads share. The main thread writes the published voices under the lock; the
// audio thread swaps them out under it and mixes outside it.
struct SdlAudioBackend::Shared {
    std::mutex mutex;
    std::vector<AudioVoice> listed;
    std::vector<AudioVoice> started;
    std::vector<std::uint64_t> stopped;
    bool fresh = false;
    // The audio thread's own.
    VoiceMixer mixer;
    std::vector<AudioVoice> listedHere, startedHere;
    std::vector<std::uint64_t> stoppedHere;
    std::atomic<std::uint64_t> mixedFrames{0};
};

namespace {

constexpr std::size_t kFrameBytes = sizeof(float) * AudioSystem::kOutputChannels;
// If the device stops pulling (a paused device), the started and stopped lists stop growing here.
constexpr std::size_t kMaxPendingChanges = 1024;

SDL_AudioDeviceID OpenDevice(void* shared, SDL_AudioCallback callback) {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioSystem::kOutputChannels;
    want.samples = static_cast<Uint16>(SdlAudioBackend::kDeviceFrames);
    want.callback = callback;
    want.userdata = shared;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

template <class T>
void KeepLast(std::vector<T>& v, std::size_t n) {
    if (v.size() > n) v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() - n));
}

}  // namespace

void SdlAudioBackend::Callback(void* userdata, std::uint8_t* stream, int bytes) {
    auto& s = *static_cast<Shared*>(userdata);
    bool fresh = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.fresh) {
            s.listed.swap(s.listedHere);
            s.started.swap(s.startedHere);
            s.stopped.swap(s.stoppedHere);
            s.fresh = false;
            fresh = true;
        }
    }
    if (fresh) {
        s.mixer.Update(s.listedHere, s.startedHere, s.stoppedHere);
        s.startedHere.clear();
        s.stoppedHere.clear();
    }
    const std::size_t frames = static_cast<std::size_t>(bytes) / kFrameBytes;
    s.mixer.Mix(reinterpret_cast<float*>(stream), frames);
    s.mixedFrames.fetch_add(frames, std::memory_order_relaxed);
}

SdlAudioBackend::SdlAudioBackend() : shared_(std::make_unique<Shared>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DebugLog(std::string("audio: SDL audio unavailable (") + SDL_GetError() + "); silent");
        return;
    }
    initialised_ = true;
    device_ = OpenDevice(shared_.get(), &SdlAudioBackend::Callback);
    if (device_ == 0) {
        // A machine without a sound card: the driver initialises but has no device to open.
        DebugLog(std::string("audio: no sound device (") + SDL_GetError() +
                 "); using the dummy driver");
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") == 0)
            device_ = OpenDevice(shared_.get(), &SdlAudioBackend::Callback);
    }
    if (device_ == 0) {
        DebugLog(std::string("audio: cannot open any sound device (") + SDL_GetError() +
                 "); silent");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing waits for the audio thread, so the shared state outlives its last callback.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* SdlAudioBackend::driver() const {
    const char* name = device_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "none";
}

std::uint64_t SdlAudioBackend::mixedFrames() const {
    return shared_->mixedFrames.load(std::memory_order_relaxed);
}

void SdlAudioBackend::Pump(AudioSystem& system, double realDeltaTime) {
    // The sources move on by the frame's real time, whatever the device does.
    pendingFrames_ += realDeltaTime * AudioClip::kSampleRate;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    if (whole > 0) system.Advance(static_cast<std::size_t>(whole));
    if (device_ == 0) return;

    Shared& s = *shared_;
    std::lock_guard<std::mutex> lock(s.mutex);
    system.ListVoices(s.listed);
    s.started.insert(s.started.end(), system.startedVoices().begin(), system.startedVoices().end());
    s.stopped.insert(s.stopped.end(), system.stoppedVoices().begin(), system.stoppedVoices().end());
    KeepLast(s.started, kMaxPendingChanges);
    KeepLast(s.stopped, kMaxPendingChanges);
    s.fresh = true;
}

}  // namespace platform
