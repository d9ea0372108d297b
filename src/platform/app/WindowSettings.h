#pragma once
// How the desktop window starts: from the command line (--windowed, --fullscreen, --size WxH,
// --gles, --no-vsync, --screenshot FILE, --screenshot-after SECONDS).

#include <string>

namespace platform {

struct WindowSettings {
    std::string title = "Football";
    int width = 1280;  // window points when windowed
    int height = 720;
    bool fullscreen = false;  // at the desktop's resolution
    bool vsync = true;
    bool gles = false;  // an OpenGL ES 3.0 context instead of desktop 3.3 core
    // Multisampling samples; 0 off; -1 picks: 4 on a GPU, off on a software rasteriser (where it
    // would cost half the frame rate). Dropped if the driver refuses it.
    int msaa = -1;
    // Writes a PNG of the window after this much game time, then quits. Empty: never.
    std::string screenshotPath;
    double screenshotAfter = 0.0;
};

}  // namespace platform
