#pragma once
// A sound in memory: interleaved 16-bit PCM, mono or stereo, at 44100 Hz. The procedural art
// makes the game's sounds into float buffers and wraps them here, where they are kept as 16-bit
// samples (half the memory; the device hears no difference); clips are shared and never change
// once they play (a deferred clip makes its samples just before it first plays).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;
    // What one stored step is worth: a sample s plays as s * kSampleScale, so -32768 is
    // exactly -1 and 32767 just under 1.
    static constexpr float kSampleScale = 1.0f / 32768.0f;

    // Interleaved samples in [-1, 1] (louder ones are clipped, non-finite ones silenced), each
    // stored as the nearest 16-bit step. Null, with a log line naming the clip, for no samples,
    // a channel count other than 1 or 2, or a sample count that is not a whole number of frames.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, std::span<const float> samples,
                                                int channels);
    static std::shared_ptr<AudioClip> FromInt16(std::string name,
                                                std::span<const std::int16_t> samples,
                                                int channels);
    // A clip of that length without samples, for a backend nobody hears: it plays, ends and
    // loops like the real one and mixes as silence. Null, logged, for a bad shape.
    static std::shared_ptr<AudioClip> Silent(std::string name, std::size_t frames, int channels);
    // A clip of that length whose samples make() synthesises the first time it plays, so a
    // screen that starts up does not wait for sounds it may never play. Prepare() runs make()
    // on the game's thread, before the clip reaches the device; until then, and for ever if
    // make() gives another length (logged), it mixes as silence. Null, logged, for a bad shape.
    static std::shared_ptr<AudioClip> Deferred(std::string name, std::size_t frames, int channels,
                                               std::function<std::vector<float>()> make);
    // Makes a deferred clip's samples now; nothing for any other clip. Game thread only.
    void Prepare() const;
    bool prepared() const { return !make_; }

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames()) / kSampleRate; }
    // Interleaved 16-bit samples, frames() * channels() of them (none for a silent clip, nor
    // for a deferred one not yet prepared); multiply by kSampleScale for [-1, 1].
    std::span<const std::int16_t> samples() const { return samples_; }
    // One sample in [-1, 1]; index below frames() * channels() of a clip that is not silent.
    float sample(std::size_t index) const {
        return static_cast<float>(samples_[index]) * kSampleScale;
    }
    bool silent() const { return samples_.empty(); }

    // The nearest stored step of a float sample: clipped to [-1, 1], non-finite ones silenced.
    static std::int16_t ToPcm(float sample);

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels);

  private:
    static std::vector<std::int16_t> Quantise(std::span<const float> samples);

    std::string name_;
    mutable std::vector<std::int16_t> samples_;
    mutable std::function<std::vector<float>()> make_;  // set while deferred
    int channels_;
    std::size_t frames_;
};

}  // namespace platform
