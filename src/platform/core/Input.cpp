#include "platform/core/Input.h"

#include <SDL_keycode.h>

namespace platform {

void Input::BeginFrame() {
    down_.clear();
    up_.clear();
    pointerDown_ = pointerUp_ = false;
    focusLostThisFrame_ = false;
}

void Input::KeyPressed(std::int32_t key) {
    if (held_.insert(key).second) down_.insert(key);
}

void Input::KeyReleased(std::int32_t key) {
    if (held_.erase(key) > 0) up_.insert(key);
}

void Input::PointerPressed(Vec2 screen) {
    pointer_ = screen;
    pointerHeld_ = true;
    pointerDown_ = true;
}

void Input::PointerReleased(Vec2 screen) {
    pointer_ = screen;
    pointerHeld_ = false;
    pointerUp_ = true;
}

bool Input::BackKeyDown() const {
    return KeyDown(SDLK_ESCAPE) || KeyDown(SDLK_AC_BACK);
}

}  // namespace platform
