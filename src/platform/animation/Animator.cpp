/*
 * Runs a state machine whose transitions fire on named triggers, and writes the blended result
 * into bone nodes. SetController turns the trigger names into index tables that the trigger calls
 * and Advance share. Advance moves the state, its time and the fade; ApplyPose only reads them, so
 * drawing a pose often, or not at all, does not alter the state machine. Bones are looked up by
 * name on first use and remembered with their bind pose. Enabled animators sit in one shared list,
 * which the static pose calls walk.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {
constexpr double kTimeEpsilon = 1e-9;  // like the routines' waits: 30 frames of 1/60 end 0.5 s
const std::string kNone;

std::vector<Animator*>& Enabled() {
    static std::vector<Animator*> animators;
    return animators;
}
}  // namespace

// The bone nodes are not copied, as they were found under the other object; Bone finds the copy's
// own.
Animator::Animator(const Animator& other) : ComponentOf<Animator>(other) {
    SetController(other.controller_);
}

// Covers destruction while still listed; if OnDisable has already removed the entry, the erase
// finds nothing.
Animator::~Animator() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    // Has to come before the TriggerIndex calls below: an index kept from the old controller could
    // point past the end of the new name list.
    recentTriggers_[0] = recentTriggers_[1] = -1;
    triggerNames_.clear();
    transitionTrigger_.clear();
    transitionsFrom_.clear();
    if (controller_) {
        triggerNames_ = controller_->Triggers();
        const auto& transitions = controller_->transitions;
        for (const AnimatorTransition& t : transitions)
            transitionTrigger_.push_back(TriggerIndex(t.trigger));
        transitionsFrom_.resize(controller_->states.size());
        for (std::size_t s = 0; s < transitionsFrom_.size(); ++s)
            for (std::size_t k = 0; k < transitions.size(); ++k)
                if (transitions[k].AppliesFrom(static_cast<int>(s)))
                    transitionsFrom_[s].push_back(static_cast<int>(k));
    }
    triggerSet_.assign(triggerNames_.size(), 0);
    setTriggers_ = 0;
    previous_ = -1;
    state_ = -1;
    time_ = 0.0;
    // state_ stays -1 without a controller or states. Other methods test state_ >= 0 before they
    // dereference controller_, so the two must change together.
    if (controller_ && !controller_->states.empty()) state_ = controller_->defaultState;
}

int Animator::TriggerIndex(const std::string& trigger) const {
    // A recent index names the first entry of its name, so a match there is the search's answer.
    for (const int k : recentTriggers_)
        if (k >= 0 && triggerNames_[std::size_t(k)] == trigger) return k;
    for (std::size_t i = 0; i < triggerNames_.size(); ++i)
        if (triggerNames_[i] == trigger) {
            recentTriggers_[1] = recentTriggers_[0];
            recentTriggers_[0] = static_cast<int>(i);
            return static_cast<int>(i);
        }
    return -1;
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!controller_) return;
    const int i = TriggerIndex(trigger);
    if (i < 0) {
        if (warned_.insert("trigger:" + trigger).second)
            DebugLog("animator of \"" + (object() ? object()->name() : std::string("?")) +
                     "\": controller \"" + controller_->name + "\" has no trigger \"" + trigger +
                     "\"; ignored");
        return;
    }
    // Counting only real changes keeps setTriggers_ equal to the number of raised flags. Setting a
    // trigger twice raises it once, and Advance can skip its scan when the count is 0.
    if (!triggerSet_[std::size_t(i)]) {
        triggerSet_[std::size_t(i)] = 1;
        ++setTriggers_;
    }
}

void Animator::ResetTrigger(const std::string& trigger) {
    const int i = TriggerIndex(trigger);
    if (i >= 0 && triggerSet_[std::size_t(i)]) {
        triggerSet_[std::size_t(i)] = 0;
        --setTriggers_;
    }
}

bool Animator::IsTriggerSet(const std::string& trigger) const {
    const int i = TriggerIndex(trigger);
    return i >= 0 && triggerSet_[std::size_t(i)];
}

const std::string& Animator::CurrentClipName() const {
    return state_ >= 0 ? controller_->states[std::size_t(state_)].clip : kNone;
}

const std::string& Animator::CurrentStateName() const {
    return state_ >= 0 ? controller_->states[std::size_t(state_)].name : kNone;
}

void Animator::Play(const std::string& stateName, float fade) {
    if (!controller_) return;
    const int s = controller_->FindState(stateName);
    if (s < 0) {
        DebugLog("animator: controller \"" + controller_->name + "\" has no state \"" + stateName +
                 "\"; ignored");
        return;
    }
    // Unlike a trigger, naming the state already playing restarts it from time 0.
    Enter(s, fade);
}

void Animator::Enter(int state, float fade) {
    // The outgoing state keeps its time so that it plays on while it fades. Only one outgoing
    // state is held: entering C while A still fades into B drops A and blends from B. Without a
    // fade, or with no state to leave, the change is immediate.
    if (fade > 0 && state_ >= 0) {
        previous_ = state_;
        previousTime_ = time_;
        fade_ = fade;
        fadeElapsed_ = 0.0;
    } else {
        previous_ = -1;
    }
    state_ = state;
    time_ = 0.0;
}

void Animator::Advance(double dt) {
    if (state_ < 0) return;
    const AnimatorController& c = *controller_;
    if (setTriggers_ > 0) {
        // The state stays the same through the loop until a transition is taken.
        for (const int k : transitionsFrom_[std::size_t(state_)]) {
            const AnimatorTransition& t = c.transitions[std::size_t(k)];
            char& set = triggerSet_[std::size_t(transitionTrigger_[std::size_t(k)])];
            if (!set) continue;
            set = 0;
            --setTriggers_;
            if (t.to == state_) {
                // Already playing: consumed, not restarted. With no trigger left set, nothing
                // further down the list can fire (a footballer's run or idle, every frame).
                if (setTriggers_ == 0) break;
                continue;
            }
            Enter(t.to, t.fade);
            // One transition per step. Other raised triggers stay set and are tried from the new
            // state at the next step.
            break;
        }
    }
    // Read after the transitions, so a state entered in this step already receives the whole dt.
    const AnimatorState& s = c.states[std::size_t(state_)];
    time_ += dt * s.speed;
    if (previous_ >= 0) {
        previousTime_ += dt * c.states[std::size_t(previous_)].speed;
        fadeElapsed_ += dt;
        // The epsilon absorbs rounding in the summed steps: a 0.25 s fade ends on the 15th frame
        // of 1/60 s even if the sum falls a hair short.
        if (fadeElapsed_ + kTimeEpsilon >= fade_) previous_ = -1;
    }
    // Enter restarts the time at 0, so any overshoot is dropped: a state of length 1 that reaches
    // 1.01 starts its exit state at 0, not 0.01.
    if (!s.loop && s.exit >= 0 && time_ + kTimeEpsilon >= s.length) Enter(s.exit, s.exitFade);
}

void Animator::Update() {
    Advance(GameTime().deltaTime);
}

void Animator::OnEnable() {
    Enabled().push_back(this);
}

void Animator::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Animator::ApplyAllPoses() {
    // Walks a copy, so a change to the list during the loop cannot invalidate the iteration.
    for (Animator* a : std::vector<Animator*>(Enabled()))
        if (a->IsActiveAndEnabled()) a->ApplyPose();
}

void Animator::ApplyPoses(const Scene& scene) {
    // A pose only moves the animator's own bones, so nothing here changes the list.
    for (Animator* a : Enabled())
        if (a->object()->scene() == &scene && a->IsActiveAndEnabled()) a->ApplyPose();
}

Animator::BoneNode* Animator::Bone(const std::string& name) {
    // A name that was not found is remembered with a null node, so the tree is searched once per
    // name; a child added later under that name is not picked up.
    for (BoneNode& b : bones_)
        if (b.name == name) return b.node ? &b : nullptr;
    BoneNode b;
    b.name = name;
    b.node = object() ? object()->FindChild(name) : nullptr;
    if (b.node) {
        // The bind pose is whatever the node holds at this first lookup, so Bone has to run before
        // ApplyPose writes to the node.
        b.bindRotation = b.node->localRotation();
        b.bindPosition = b.node->localPosition();
    }
    bones_.push_back(b);
    // The pointer leads into bones_ and can dangle once another name is added; ApplyPose uses it
    // only within one pass of its loop.
    return b.node ? &bones_.back() : nullptr;
}

void Animator::ApplyPose() {
    if (state_ < 0 || !object()) return;
    const AnimatorController& c = *controller_;
    const ClipLibrary& library = ClipLibrary::Global();
    auto clipOf = [&](int state) -> const AnimationClip* {
        const std::string& name = c.states[std::size_t(state)].clip;
        const AnimationClip* clip = library.Find(name);
        if (!clip && warned_.insert("clip:" + name).second)
            DebugLog("animator: no clip \"" + name + "\" is registered; the pose holds");
        return clip;
    };
    // Clip time runs at the clip's own length over the state's length.
    auto clipTime = [&](int state, double t, const AnimationClip& clip) {
        // A 2 s clip in a state of length 1 is sampled at 1.0 when the state has played 0.5, so
        // clip and state end together.
        return t * double(clip.length) / double(c.states[std::size_t(state)].length);
    };
    const AnimationClip* now = clipOf(state_);
    const AnimationClip* before = previous_ >= 0 ? clipOf(previous_) : nullptr;
    // The share of the new pose: 0.1 s into a 0.25 s fade gives 0.4. If the outgoing clip is not
    // registered there is nothing to blend from, and the new pose gets full weight.
    const float weight = before && fade_ > 0 ? float(std::min(1.0, fadeElapsed_ / fade_)) : 1.0f;

    // Bones the outgoing clip moves but the new one does not ease back to their bind pose.
    auto apply = [&](BoneNode& b, const BonePose& pose, const BonePose& from, bool blend) {
        const Quat r = blend ? glm::slerp(from.rotation, pose.rotation, weight) : pose.rotation;
        b.node->SetLocalRotation(glm::normalize(r));
        if (pose.hasPosition || from.hasPosition) {
            const Vec3 p = pose.hasPosition ? pose.position : b.bindPosition;
            const Vec3 q = from.hasPosition ? from.position : b.bindPosition;
            b.node->SetLocalPosition(blend ? glm::mix(q, p, weight) : p);
        }
    };
    auto sampleOr = [](const AnimationClip* clip, const std::string& bone, double t,
                       const BoneNode& b) {
        // A clip without a track for this bone yields the bind rotation with hasPosition false,
        // which makes apply use the bind position on that side of a blend.
        if (clip)
            for (std::size_t i = 0; i < clip->tracks.size(); ++i)
                if (clip->tracks[i].bone == bone) return clip->Sample(i, t);
        BonePose bind;
        bind.rotation = b.bindRotation;
        return bind;
    };
    // The union of both clips' bones, each name once, so that a bone moved by only one of them is
    // still blended, and written a single time.
    std::vector<std::string> names;
    for (const AnimationClip* clip : {now, before})
        if (clip)
            for (const BoneTrack& tr : clip->tracks)
                if (std::find(names.begin(), names.end(), tr.bone) == names.end())
                    names.push_back(tr.bone);
    // A bone that an earlier clip moved and neither of these does goes back to its bind pose, so
    // the pose depends only on the state and time, never on which frames were drawn before.
    for (BoneNode& b : bones_)
        if (b.node && std::find(names.begin(), names.end(), b.name) == names.end()) {
            // bones_ holds only names looked up by earlier calls here, since Bone runs further
            // down; nodes that no clip has named are left alone.
            if (b.node->localRotation() != b.bindRotation) b.node->SetLocalRotation(b.bindRotation);
            if (b.node->localPosition() != b.bindPosition) b.node->SetLocalPosition(b.bindPosition);
        }
    for (const std::string& name : names) {
        BoneNode* b = Bone(name);
        if (!b) continue;
        const BonePose pose = sampleOr(now, name, now ? clipTime(state_, time_, *now) : 0.0, *b);
        if (before) {
            const BonePose from =
                sampleOr(before, name, clipTime(previous_, previousTime_, *before), *b);
            apply(*b, pose, from, true);
        } else {
            apply(*b, pose, pose, false);
        }
    }
}

}  // namespace platform
