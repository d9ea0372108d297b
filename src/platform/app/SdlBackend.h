#pragma once
// The desktop backend: an SDL window with an OpenGL 3.3 core (or ES 3.0) context and the GL
// renderer. Resizable and high-DPI aware; F11 or Alt+Enter toggles fullscreen at the desktop's
// resolution; F3 toggles the frame-time overlay. Every event also goes to the engine's input
// through FeedSdlEvent. The UI hands its draw list through an optional provider.
// In the browser the window is the page's canvas: a WebGL 2 (GL ES 3.0) context, sized to
// follow the canvas as the page lays it out, and links open in a new tab.

#include <functional>
#include <memory>
#include <string>

#include "platform/app/Backend.h"
#include "platform/app/WindowSettings.h"
#include "platform/render/FrameStatsOverlay.h"

struct SDL_Window;

namespace platform {

class GlRenderer;
struct DrawList;

class SdlBackend : public Backend {
  public:
    explicit SdlBackend(const WindowSettings& settings);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when no window or context could be made; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    const char* Name() const override { return "sdl"; }
    bool Headless() const override { return false; }
    void PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    double Now() const override;
    void Sleep(double seconds) override;
    Vec2 WindowSize() const override;
    Vec2 DrawableSize() const;
    Renderer* renderer() override;
    std::function<void(const std::string&)> UrlOpener() override;
    bool Idle() const override { return idle_; }
    void WaitForInput(double seconds) override;

    // The UI's draw list of the frame; null (or no provider) draws no UI.
    void SetUiProvider(std::function<const DrawList*()> provider);
    void ToggleFullscreen();
    void SetFullscreen(bool on);
    bool fullscreen() const;
    // Called when F11 (or Alt+Enter) switches fullscreen on or off.
    std::function<void(bool)> onFullscreenToggled;
    // Called when F3 shows or hides the frame-time overlay, so a settings screen can follow it.
    std::function<void(bool)> onFrameStatsToggled;

    // Hands a web or file address to the desktop (the system browser); false, with a log line,
    // when the desktop refuses it.
    static bool OpenUrl(const std::string& url);
    FrameStatsOverlay& overlay() { return overlay_; }
    bool overlayVisible() const { return overlay_.visible; }
    // True when a requested screenshot could not be written.
    bool screenshotFailed() const { return screenshotFailed_; }

  private:
    bool CreateWindowAndContext(unsigned flags, int msaa);
    // True when this frame's picture would be the last one again: a scene with no camera, the
    // same UI draw list, no overlay, no window event, no screenshot due and no sound to feed.
    bool PictureUnchanged(const Engine& engine, const DrawList* ui) const;
    void TakeScreenshot(Engine& engine);
    void FollowCanvas();

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::function<const DrawList*()> uiProvider_;
    FrameStatsOverlay overlay_;
    std::string error_;
    double lastPresent_ = -1.0;
    double frameStart_ = 0.0;
    bool screenshotDone_ = false;
    bool screenshotFailed_ = false;
    DrawList lastUi_;
    bool lastUiValid_ = false;
    bool windowEvent_ = true;  // exposed, resized, ...: draw again
    bool idle_ = false;
};

}  // namespace platform
