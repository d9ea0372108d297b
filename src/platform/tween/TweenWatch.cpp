/*
 * Drops an object's tweens on its destruction, if a tween system exists.
 */
#include "platform/tween/TweenWatch.h"

#include "platform/tween/TweenSystem.h"

namespace platform {

void TweenWatch::OnDestroy() {
    if (TweenSystem* t = TweenSystem::Current()) t->CancelAll(object());
}

}  // namespace platform
