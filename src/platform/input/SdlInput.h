#pragma once
// Turns SDL events into the engine's raw input. The desktop backend calls this for every event.

union SDL_Event;

namespace platform {

class Input;

// Returns false for SDL_QUIT (the window was closed).
bool FeedSdlEvent(const SDL_Event& event, Input& input);

}  // namespace platform
