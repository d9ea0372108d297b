#pragma once
// Hands the art's clips to the animation engine: each pose clip becomes an AnimationClip with a
// rotation track per bone it moves and a position track for the hips, sampled finely enough
// that the engine's linear blending keeps the clips' eased motion.

#include <memory>

#include "art/PoseClip.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipLibrary.h"

namespace art {

inline constexpr float kClipSampleRate = 30.0f;  // keys per second

std::shared_ptr<platform::AnimationClip> ToAnimationClip(const PoseClip& clip);
// Registers every clip of AnimationClips under its name.
void RegisterAnimationClips(platform::ClipLibrary& library);

}  // namespace art
