/*
 * Tracks the newest live service through one file-level pointer: construction takes it over, and
 * destruction restores the service that was current before.
 */
#include "platform/services/AdService.h"

namespace platform {
namespace {
AdService* g_current = nullptr;
}

const char* ToString(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

AdService::AdService() : previous_(g_current) {
    g_current = this;
}

AdService::~AdService() {
    if (g_current == this) g_current = previous_;
}

AdService* AdService::Current() {
    return g_current;
}

}  // namespace platform
