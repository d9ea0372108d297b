#pragma once
// Where the mixed sound goes. The SDL backend plays it; the silent backend (headless runs and
// tests) only advances the sources and records every change of playback.

namespace platform {

class AudioSystem;
struct AudioEvent;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Once a frame on the main thread: mix what the output needs next (system.Mix), or move the
    // sources on by realDeltaTime (system.Advance) and hand what plays to the device's thread
    // (system.ListVoices and the started and stopped voices).
    virtual void Pump(AudioSystem& system, double realDeltaTime) = 0;
    // Every play, pause, resume, stop, end and volume change.
    virtual void Record(const AudioEvent& /*event*/) {}
    // False when nothing is ever heard: then clips need their length only, not their samples.
    virtual bool Audible() const { return true; }
    // True when the device mixes on its own thread from the published voices, so sound goes on
    // through a slow or idle frame.
    virtual bool MixesAhead() const { return false; }
};

}  // namespace platform
