#pragma once
// The backend of headless runs and tests: no device, no samples. Sources move on in real time
// (so a clip ends when it would have ended aloud) and every change of playback is recorded.

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioEvent.h"

namespace platform {

class SilentAudioBackend : public AudioBackend {
  public:
    const char* Name() const override { return "silent"; }
    void Pump(AudioSystem& system, double realDeltaTime) override;
    void Record(const AudioEvent& event) override { events_.push_back(event); }
    bool Audible() const override { return false; }

    const std::vector<AudioEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }
    // Events of this kind for the source of that object name (any source when empty).
    int Count(AudioEvent::Kind kind, const std::string& source = "") const;
    // The last event of that source; null when it has none.
    const AudioEvent* Last(const std::string& source) const;

  private:
    std::vector<AudioEvent> events_;
    double pendingFrames_ = 0.0;  // fractions of a frame carried to the next pump
};

}  // namespace platform
