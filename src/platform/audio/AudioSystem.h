#pragma once
// The audio subsystem: the sources that are playing or paused, the master volumes of music
// and effects, and the mixer. The sources' state lives on the main thread: once a frame, after
// the frame's steps, the backend moves them on by the frame's real time and, for a device that
// mixes on its own thread (SDL's), publishes what plays as voices (AudioVoice). Nothing the game
// reads ever depends on that thread.
//
// Sound follows real time, not game time: a time scale of 0 does not pause the music.
// Mixed output is interleaved stereo float at 44100 Hz, clipped to [-1, 1].

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioGroup.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/Subsystem.h"

namespace platform {

class Engine;
class Scene;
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

    // The playing and paused sources as voices, in the order they started (and a sound carried
    // over from the last scene while nobody has taken it over).
    void ListVoices(std::vector<AudioVoice>& out) const;
    // Voices started and stopped (or restarted) since the last frame's pump; cleared after it.
    std::span<const AudioVoice> startedVoices() const { return started_; }
    std::span<const std::uint64_t> stoppedVoices() const { return stopped_; }

    // While held, deferred clips are not made: a source that plays one waits, silent, at its
    // first frame, and no voice of it reaches the device. Once the hold is lifted, the next
    // frame's PostUpdate makes the samples and the device starts the sound from its beginning.
    // A window holds it until its first picture is up, which then does not wait for the music.
    void HoldSynthesis(bool held) { synthesisHeld_ = held; }
    bool synthesisHeld() const { return synthesisHeld_; }

    AudioBackend& backend() { return *backend_; }
    bool audible() const { return backend_->Audible(); }
    std::size_t activeSourceCount() const { return sources_.size() + carried_.size(); }
    // True while sound would starve without a steady frame rate (a backend mixing on the main
    // thread with something playing); a device mixing on its own thread never needs it.
    bool needsSteadyFrames() const { return activeSourceCount() > 0 && !backend_->MixesAhead(); }

    void PostUpdate() override;
    void SceneUnloading(Scene& scene) override;

  private:
    friend class AudioSource;
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);
    void Notify(AudioEvent::Kind kind, const AudioSource& source);
    void Render(float* out, std::size_t frames);
    AudioVoice VoiceOf(const AudioSource& source) const;
    void Started(const AudioSource& source);
    void Stopped(std::uint64_t voice);
    // A source that continues across scenes takes over the sound its predecessor left playing.
    bool TakeOver(AudioSource& source);

    // Playback of a source whose scene unloaded while it played, waiting for the next scene's
    // source of the same clip.
    struct Carried {
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t voice = 0;
        std::size_t position = 0;
        float volume = 1.0f;
        AudioGroup group = AudioGroup::Effects;
        bool loop = false;
        std::uint64_t frame = 0;  // engine frame of the unload
    };

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;  // playing or paused, in the order they started
    std::vector<Carried> carried_;
    std::vector<AudioVoice> started_;
    std::vector<std::uint64_t> stopped_;
    std::vector<const AudioSource*> madeNow_;  // their clips were made in this PostUpdate
    bool synthesisHeld_ = false;
    std::uint64_t lastVoice_ = 0;
    std::array<float, 2> master_{1.0f, 1.0f};
    AudioSystem* previous_ = nullptr;
};

}  // namespace platform
