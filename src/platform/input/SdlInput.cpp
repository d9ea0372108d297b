#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/core/Input.h"

namespace platform {

bool FeedSdlEvent(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            if (!e.key.repeat) input.KeyPressed(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            input.KeyReleased(e.key.keysym.sym);
            break;
        case SDL_MOUSEMOTION:
            input.PointerMoved({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.PointerPressed(
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.PointerReleased(
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                input.SetFocusLost(true);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace platform
