#include "ui/IntroSkip.h"

#include <SDL_keycode.h>

#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace football {

bool IntroSkip::SkipPressed(const platform::Input& input) {
    if (input.textFocus()) return false;
    if (input.KeyDown(SDLK_SPACE) || input.KeyDown(SDLK_RETURN) || input.KeyDown(SDLK_KP_ENTER))
        return true;
    if (input.PointerDown()) return true;
    for (const platform::Touch& t : input.touches())
        if (t.began) return true;
    using platform::PadButton;
    for (PadButton b : {PadButton::A, PadButton::B, PadButton::X, PadButton::Y, PadButton::Start})
        if (input.PadDown(b)) return true;
    return false;
}

void IntroSkip::Update() {
    GameController* game = GameController::instance;
    if (!game || !game->IntroRunning()) return;
    if (SkipPressed(engine().input())) game->SkipIntro();
}

}  // namespace football
