#include "ui/OpenLink.h"

#include "platform/core/Engine.h"

namespace football {

void OpenLink::ButtonClick() {
    engine().OpenURL(Link);
}

}  // namespace football
