/*
 * Keeps a private list of voices and adds them up into stereo. Update reconciles that list with
 * what was published, marking voices as listed or fading; Mix then moves them on, ramps their gain
 * and drops those that are done. Both change voices_ without a lock, so calls to them must not
 * overlap.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>

namespace platform {

VoiceMixer::Voice* VoiceMixer::Find(std::uint64_t id) {
    for (Voice& v : voices_)
        if (v.spec.id == id) return &v;
    return nullptr;
}

void VoiceMixer::Start(const AudioVoice& spec) {
    if (!spec.clip) return;
    Voice v;
    v.spec = spec;
    v.listed = false;  // until a list names it
    // A voice starts at its full gain: its first sample is the clip's own attack.
    v.gain = spec.paused ? 0.0f : spec.gain;
    voices_.push_back(std::move(v));
}

void VoiceMixer::Update(std::span<const AudioVoice> listed, std::span<const AudioVoice> started,
                        std::span<const std::uint64_t> stopped) {
    for (Voice& v : voices_) v.listed = false;
    // Started voices come first, so that one already gone from the list still gets its sound; an
    // id already known is not started twice.
    for (const AudioVoice& s : started)
        if (!Find(s.id)) Start(s);
    for (const AudioVoice& s : listed) {
        if (!s.clip) continue;
        Voice* v = Find(s.id);
        if (!v) {
            Start(s);
            // Start may have moved the vector's storage, so the pointer is taken afresh; the clip
            // check above guarantees that a voice was added.
            v = &voices_.back();
        }
        v->spec.gain = s.gain;
        v->spec.loop = s.loop;
        v->spec.paused = s.paused;
        v->listed = true;
    }
    // Runs after the starts, so a voice started and stopped in the same batch is found here and
    // fades.
    for (std::uint64_t id : stopped)
        if (Voice* v = Find(id)) v->fading = true;
    for (Voice& v : voices_)
        if (!v.listed && v.spec.loop) v.fading = true;  // a loop only ends when told
    std::erase_if(voices_, [](const Voice& v) { return v.finished && !v.listed; });
}

void VoiceMixer::Mix(float* out, std::size_t frames) {
    constexpr std::size_t kChannels = 2;
    std::fill(out, out + frames * kChannels, 0.0f);
    for (Voice& v : voices_) {
        if (v.finished) continue;
        const float target = v.fading || v.spec.paused ? 0.0f : v.spec.gain;
        if (v.spec.paused && !v.fading && v.gain == 0.0f) continue;  // holds its place
        const AudioClip& clip = *v.spec.clip;
        const std::size_t length = clip.frames();
        const std::size_t channels = static_cast<std::size_t>(clip.channels());
        const std::int16_t* data = clip.silent() ? nullptr : clip.samples().data();
        // A mix shorter than kFadeFrames ramps over its whole length, so the target is still
        // reached in this call. From 1 to 0 over 256 frames the step is -1/256, and frame 255 gets
        // 0.
        const std::size_t ramp = std::min(frames, kFadeFrames);
        const float start = v.gain;
        const float step = (target - start) / static_cast<float>(ramp);
        std::size_t pos = v.position;
        // A pausing voice moves on only while it fades.
        const std::size_t run = v.spec.paused && !v.fading ? ramp : frames;
        for (std::size_t i = 0; i < run; ++i) {
            if (pos >= length) {
                if (!v.spec.loop) {
                    v.finished = true;
                    break;
                }
                pos = 0;
            }
            const float g = i < ramp ? start + step * static_cast<float>(i + 1) : target;
            if (data) {
                const std::int16_t* in = data + pos * channels;
                const float scaled = g * AudioClip::kSampleScale;
                out[i * kChannels] += static_cast<float>(in[0]) * scaled;
                out[i * kChannels + 1] +=
                    static_cast<float>(in[channels - 1]) * scaled;  // mono feeds both sides
            }
            ++pos;
        }
        if (!v.finished && pos >= length && !v.spec.loop) v.finished = true;
        v.position = pos;
        v.gain = target;
        if (v.fading) v.finished = true;  // faded to nothing within this mix
    }
    std::erase_if(voices_, [](const Voice& v) { return v.finished && (!v.listed || v.fading); });
    // Clipping comes after the sum: two samples of 0.7 add up to 1.4 and go out as 1.
    for (std::size_t i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
