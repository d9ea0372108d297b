/*
 * Keeps the list of active sources, moves them through their clips and gathers what the backend
 * needs each frame. Sources add and remove themselves through Attach and Detach and report voices
 * through Started and Stopped. PostUpdate prepares clips, lets the backend pump, then empties the
 * per-frame lists; during that pump the backend may call Mix, Advance or ListVoices. Sounds that
 * outlive their scene wait in carried_ until a source takes them over or they are dropped.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {
AudioSystem* g_current = nullptr;
}

const char* ToString(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Play:
            return "Play";
        case AudioEvent::Kind::Pause:
            return "Pause";
        case AudioEvent::Kind::Resume:
            return "Resume";
        case AudioEvent::Kind::Stop:
            return "Stop";
        case AudioEvent::Kind::End:
            return "End";
        case AudioEvent::Kind::Volume:
            return "Volume";
        case AudioEvent::Kind::MasterVolume:
            return "MasterVolume";
    }
    return "?";
}

// Systems nest: the newest is current and remembers the one before it. They should be destroyed in
// reverse order, because a newer system still points to the older one.
AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)), previous_(g_current) {
    g_current = this;
    engine_.AddSubsystem(this);
}

AudioSystem::~AudioSystem() {
    engine_.RemoveSubsystem(this);
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

// No source is touched: gains are worked out from the master volume whenever they are needed, so
// playing sounds follow the change. Setting the same value again records nothing.
void AudioSystem::SetMasterVolume(AudioGroup group, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    float& master = master_[static_cast<std::size_t>(group)];
    if (master == volume) return;
    master = volume;
    AudioEvent e;
    e.kind = AudioEvent::Kind::MasterVolume;
    e.group = group;
    e.volume = e.effective = volume;
    e.frame = engine_.time().frameCount;
    backend_->Record(e);
}

float AudioSystem::MasterVolume(AudioGroup group) const {
    return master_[static_cast<std::size_t>(group)];
}

// The buffer must hold frames * kOutputChannels floats. It starts at zero because sources add into
// it, and it is clamped only after all have added: a sum of 1.5 leaves as 1.0.
void AudioSystem::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * kOutputChannels, 0.0f);
    Render(out, frames);
    for (std::size_t i = 0; i < frames * kOutputChannels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::Advance(std::size_t frames) {
    Render(nullptr, frames);
}

void AudioSystem::Render(float* out, std::size_t frames) {
    // Ended sources are collected and handled after the loop, since Detach changes the list being
    // walked.
    std::vector<AudioSource*> ended;
    for (AudioSource* source : sources_) {
        if (source->state_ != AudioSource::State::Playing || !source->clip) continue;
        const AudioClip& clip = *source->clip;
        // A clip not made yet, or made this frame, keeps its source at the start, where the
        // device begins it.
        if (!clip.prepared() ||
            std::find(madeNow_.begin(), madeNow_.end(), source) != madeNow_.end())
            continue;
        const std::size_t length = clip.frames();
        const std::size_t channels = static_cast<std::size_t>(clip.channels());
        const float* data = clip.samples().data();
        const float gain = source->volume_ * MasterVolume(source->group);
        std::size_t pos = source->position_;
        std::size_t done = 0;
        // Each pass covers a run up to the end of the clip or of the request. With 1000 frames,
        // position 900 and 256 wanted, a looping source runs 100, wraps and runs 156, ending at
        // 156; one that does not loop stops at 1000 and has ended. A looping clip must have at
        // least one frame, or this would never finish.
        while (done < frames) {
            if (pos >= length) {
                if (!source->loop) break;
                pos = 0;
            }
            const std::size_t run = std::min(frames - done, length - pos);
            if (out && data) {
                float* o = out + done * kOutputChannels;
                const float* in = data + pos * channels;
                for (std::size_t i = 0; i < run; ++i, o += 2, in += channels) {
                    o[0] += in[0] * gain;
                    o[1] += in[channels - 1] * gain;  // mono feeds both sides
                }
            }
            pos += run;
            done += run;
        }
        source->position_ = pos;
        if (pos >= length && !source->loop) ended.push_back(source);
    }
    // A carried sound is heard on the device's thread only; here it just keeps its place.
    for (Carried& c : carried_) {
        if (!c.clip->prepared()) continue;
        const std::size_t length = c.clip->frames();
        // A looping sound at 900 of 1000 frames moved on by 256 wraps to 156. One that does not
        // loop is dropped below once it reaches its end.
        c.position += frames;
        if (c.position >= length && c.loop) c.position %= length;
    }
    std::erase_if(carried_, [](const Carried& c) { return c.position >= c.clip->frames(); });
    for (AudioSource* source : ended) {
        source->state_ = AudioSource::State::Stopped;
        source->position_ = 0;
        Detach(*source);
        Notify(AudioEvent::Kind::End, *source);
    }
}

void AudioSystem::PostUpdate() {
    // A carried sound that no source of the new scene took over in its first frame stops.
    std::erase_if(carried_, [this](const Carried& c) {
        // A sound carried in frame 120 survives that frame's PostUpdate and is dropped in frame
        // 121 if still unclaimed.
        if (c.frame >= engine_.time().frameCount) return false;
        stopped_.push_back(c.voice);
        return true;
    });
    // Nothing reaches the device unprepared, even a clip swapped onto a playing source.
    if (!synthesisHeld_) {
        for (AudioSource* source : sources_) {
            if (!source->clip || source->clip->prepared()) continue;
            source->clip->Prepare();
            // Render skips the sources noted here, so their position does not move during this
            // frame's pump.
            madeNow_.push_back(source);
        }
        // A started voice holds its own clip pointer, and its source may have stopped or changed
        // clip since, so the loop over sources does not cover it.
        for (const AudioVoice& v : started_)
            if (v.clip) v.clip->Prepare();
        for (const Carried& c : carried_) c.clip->Prepare();
    }
    // A voice whose samples are still to be made is listed once they are, from its start.
    std::erase_if(started_, [](const AudioVoice& v) { return v.clip && !v.clip->prepared(); });
    // The started and stopped lists are complete only now and are emptied right after, so the
    // backend must read them within this call.
    backend_->Pump(*this, engine_.time().unscaledDeltaTime);
    madeNow_.clear();
    started_.clear();
    stopped_.clear();
}

void AudioSystem::SceneUnloading(Scene& /*scene*/) {
    // Only marked sources that are playing are carried; paused ones stay in the list. The voice id
    // goes along, so the sound keeps its identity. The scene argument plays no part in the choice.
    std::erase_if(sources_, [this](AudioSource* source) {
        if (!source->continueAcrossScenes || source->state_ != AudioSource::State::Playing ||
            !source->clip)
            return false;
        carried_.push_back({source->clip, source->voice_, source->position_, source->volume_,
                            source->group, source->loop, engine_.time().frameCount});
        // Its destruction must not stop the sound it leaves behind.
        source->state_ = AudioSource::State::Stopped;
        source->position_ = 0;
        return true;
    });
}

// Matches by clip pointer, not by name, so both scenes must share the same clip object. Voice and
// position come from the carried sound, while volume, group and loop are the new source's own.
bool AudioSystem::TakeOver(AudioSource& source) {
    auto it = std::find_if(carried_.begin(), carried_.end(),
                           [&source](const Carried& c) { return c.clip == source.clip; });
    if (it == carried_.end()) return false;
    source.position_ = it->position;
    source.voice_ = it->voice;
    source.state_ = AudioSource::State::Playing;
    carried_.erase(it);
    Attach(source);
    return true;
}

// A snapshot: a source at 0.5 in a group at 0.8 gets gain 0.4, and later volume changes do not
// reach this copy.
AudioVoice AudioSystem::VoiceOf(const AudioSource& source) const {
    AudioVoice v;
    v.id = source.voice_;
    v.clip = source.clip;
    v.gain = source.volume_ * MasterVolume(source.group);
    v.loop = source.loop;
    v.paused = source.state_ == AudioSource::State::Paused;
    return v;
}

// Paused sources are listed too, with their flag set. Carried sounds are never paused, and their
// gain uses the volume saved at unloading with the present master volume.
void AudioSystem::ListVoices(std::vector<AudioVoice>& out) const {
    out.clear();
    for (const AudioSource* source : sources_)
        if (source->clip && source->clip->prepared()) out.push_back(VoiceOf(*source));
    for (const Carried& c : carried_)
        if (c.clip->prepared())
            out.push_back({c.voice, c.clip, c.volume * MasterVolume(c.group), c.loop, false});
}

void AudioSystem::Started(const AudioSource& source) {
    if (source.clip) started_.push_back(VoiceOf(source));
}

// Id 0 belongs to a source that has not been given a voice, so there is nothing to stop.
void AudioSystem::Stopped(std::uint64_t voice) {
    if (voice != 0) stopped_.push_back(voice);
}

// A restart attaches a source that is already listed; a second entry would move it forward twice
// in each Render.
void AudioSystem::Attach(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

// Does nothing for a source not in the list, so Stop followed by the destructor is fine.
void AudioSystem::Detach(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AudioSystem::Notify(AudioEvent::Kind kind, const AudioSource& source) {
    AudioEvent e;
    e.kind = kind;
    e.source = source.object() ? source.object()->name() : std::string();
    e.clip = source.clip ? source.clip->name() : std::string();
    e.group = source.group;
    e.volume = source.volume_;
    e.effective = source.volume_ * MasterVolume(source.group);
    e.loop = source.loop;
    e.frame = engine_.time().frameCount;
    backend_->Record(e);
}

}  // namespace platform
