#pragma once
// The mixer of SDL's audio thread. The main thread keeps the sources' logical state and, once a
// frame, hands over what is playing (AudioVoice, one per Play from the start); the audio thread
// mixes from its own copy at its own pace, so a slow frame never starves the device.
//
// The mixer keeps its own position in each voice. A voice the main thread no longer lists plays
// on to the end of its clip (it ended there by the main thread's clock, which runs a little
// ahead); a voice the main thread stopped or restarted fades out within a few milliseconds; a
// loop no longer listed stops the same way. Nothing here is read back by the game.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

struct AudioVoice {
    std::uint64_t id = 0;  // unique per playback; a restart is a new voice
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.0f;  // the source's volume times its group's master volume
    bool loop = false;
    bool paused = false;
};

class VoiceMixer {
  public:
    // Frames over which a stopped voice fades out, and a gain change is ramped.
    static constexpr std::size_t kFadeFrames = 256;

    // What the main thread published: the voices listed now, those started since the last
    // update (a short one may be over before it is listed), and those stopped since.
    void Update(std::span<const AudioVoice> listed, std::span<const AudioVoice> started,
                std::span<const std::uint64_t> stopped);
    // Overwrites out with frames of interleaved stereo, clipped to [-1, 1].
    void Mix(float* out, std::size_t frames);

    std::size_t voiceCount() const { return voices_.size(); }

  private:
    struct Voice {
        AudioVoice spec;
        std::size_t position = 0;
        float gain = 0.0f;   // the gain the last mix ended with
        bool listed = true;  // in the last published list
        bool fading = false;
        bool finished = false;  // reached the end; kept so a late listing does not restart it
    };
    Voice* Find(std::uint64_t id);
    void Start(const AudioVoice& spec);

    std::vector<Voice> voices_;
};

}  // namespace platform
