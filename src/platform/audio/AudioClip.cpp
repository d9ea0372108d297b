/*
 * Builds clips of 16-bit samples, either at once or on first need. The factories share one shape
 * check and return null when it fails; float input then passes through one quantising step. A
 * deferred clip begins as a silent one that also holds a function, and Prepare trades that
 * function for samples. The length in frames is kept apart from the samples, so a clip without any
 * still has its proper length.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

// The channel count is tested first because the last test divides by it. Mono cannot fail that
// last test, so its message speaks of stereo: 5 samples at 2 channels are refused.
bool CheckShape(const std::string& name, std::size_t count, int channels) {
    std::string fault;
    if (channels != 1 && channels != 2)
        fault = std::to_string(channels) + " channels (1 or 2 expected)";
    else if (count == 0)
        fault = "no samples";
    else if (count % static_cast<std::size_t>(channels) != 0)
        fault = std::to_string(count) + " samples do not make whole stereo frames";
    if (fault.empty()) return true;
    DebugLog("audio: clip \"" + name + "\" refused: " + fault);
    return false;
}

}  // namespace

std::int16_t AudioClip::ToPcm(float sample) {
    if (!std::isfinite(sample)) return 0;
    // 0.5 becomes 16384 and -1 becomes -32768. An infinity has already returned 0 above rather
    // than being clipped.
    const float scaled = std::round(std::clamp(sample, -1.0f, 1.0f) * 32768.0f);
    return static_cast<std::int16_t>(std::min(scaled, 32767.0f));  // 1.0 keeps the top step
}

std::vector<std::int16_t> AudioClip::Quantise(std::span<const float> samples) {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) { return ToPcm(s); });
    return out;
}

// Divides by channels, so callers check the shape first. frames_ reads samples_, which is declared
// before it and so already filled.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      frames_(samples_.size() / static_cast<std::size_t>(channels)) {}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, std::size_t frames, int channels) {
    if (!CheckShape(name, frames * static_cast<std::size_t>(channels), channels)) return nullptr;
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, channels);
    clip->frames_ = frames;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, std::size_t frames, int channels,
                                               std::function<std::vector<float>()> make) {
    auto clip = Silent(std::move(name), frames, channels);
    if (clip) clip->make_ = std::move(make);
    return clip;
}

void AudioClip::Prepare() const {
    if (!make_) return;
    std::vector<float> data = make_();
    // Cleared before the length check, so the clip counts as prepared even when the result is
    // refused; samples_ then stays empty.
    make_ = nullptr;
    if (data.size() != frames_ * static_cast<std::size_t>(channels_)) {
        DebugLog("audio: clip \"" + name_ + "\" made " + std::to_string(data.size()) +
                 " samples instead of " +
                 std::to_string(frames_ * static_cast<std::size_t>(channels_)) +
                 "; it plays as silence");
        return;
    }
    samples_ = Quantise(data);
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::span<const float> samples,
                                                int channels) {
    if (!CheckShape(name, samples.size(), channels)) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), Quantise(samples), channels);
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name,
                                                std::span<const std::int16_t> samples,
                                                int channels) {
    if (!CheckShape(name, samples.size(), channels)) return nullptr;
    return std::make_shared<AudioClip>(
        std::move(name), std::vector<std::int16_t>(samples.begin(), samples.end()), channels);
}

}  // namespace platform
