#pragma once
// A sound in memory: interleaved PCM, mono or stereo, at 44100 Hz. The procedural art makes
// the game's sounds into buffers and wraps them here; clips are shared and never change once
// they play (a deferred clip makes its samples just before it first plays).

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

    // Interleaved samples in [-1, 1] (louder ones are clipped, non-finite ones silenced).
    // Null, with a log line naming the clip, for no samples, a channel count other than 1 or
    // 2, or a sample count that is not a whole number of frames.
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
    // Interleaved float samples, frames() * channels() of them (none for a silent clip, nor for
    // a deferred one not yet prepared).
    std::span<const float> samples() const { return samples_; }
    bool silent() const { return samples_.empty(); }

    AudioClip(std::string name, std::vector<float> samples, int channels);

  private:
    std::string name_;
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> make_;  // set while deferred
    int channels_;
    std::size_t frames_;
};

}  // namespace platform
