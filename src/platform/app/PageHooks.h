#pragma once
// What the browser page (and its test) can read of the game: the UI drawn in the last picture,
// as JSON through the exported function football_drawn_ui(). Nothing on the desktop.

#include <functional>

namespace platform {

struct DrawList;

// The draw list of the last picture; an empty function forgets it.
void SetPageUiSource(std::function<const DrawList*()> source);

}  // namespace platform
