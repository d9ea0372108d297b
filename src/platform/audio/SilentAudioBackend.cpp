/*
 * Advances the sources by whole frames of real time and searches the recorded playback events.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace platform {

void SilentAudioBackend::Pump(AudioSystem& system, double realDeltaTime) {
    // At 44100 Hz a step of 0.001 s gives 44.1 frames: 44 advance now, 0.1 waits.
    pendingFrames_ += realDeltaTime * AudioClip::kSampleRate;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    if (whole > 0) system.Advance(static_cast<std::size_t>(whole));
}

int SilentAudioBackend::Count(AudioEvent::Kind kind, const std::string& source) const {
    int n = 0;
    for (const AudioEvent& e : events_)
        if (e.kind == kind && (source.empty() || e.source == source)) ++n;
    return n;
}

// The pointer leads into events_, so it holds only until the next Record or Clear.
const AudioEvent* SilentAudioBackend::Last(const std::string& source) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->source == source) return &*it;
    return nullptr;
}

}  // namespace platform
