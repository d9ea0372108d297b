#pragma once
// Turns SDL events into the engine's raw input. The desktop backend calls this for every event.
// Game controllers are opened when SDL reports them (hot-plug) and closed when they go; the
// backend initialises SDL with SDL_INIT_GAMECONTROLLER for them to appear.

union SDL_Event;

namespace platform {

class Input;

// Returns false for SDL_QUIT (the window was closed).
bool FeedSdlEvent(const SDL_Event& event, Input& input);

// Closes every game controller opened by FeedSdlEvent (before SDL_Quit).
void CloseSdlGamepads();

}  // namespace platform
