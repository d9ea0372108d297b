#pragma once
// The clips of the run, by name. Art registers them at start-up; animators look them up only
// when a pose is drawn, so headless runs need none.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/animation/AnimationClip.h"

namespace platform {

class ClipLibrary {
  public:
    static ClipLibrary& Global();

    // Adds a clip, replacing one of the same name.
    void Register(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* Find(const std::string& name) const;
    std::size_t size() const { return clips_.size(); }
    void Clear() { clips_.clear(); }

  private:
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace platform
