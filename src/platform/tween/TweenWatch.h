#pragma once
// Put on an object while it is tweened: when the object is destroyed, its tweens are dropped.

#include "platform/core/Component.h"

namespace platform {

class TweenWatch : public ComponentOf<TweenWatch> {
  public:
    void OnDestroy() override;
};

}  // namespace platform
