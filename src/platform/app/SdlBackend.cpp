#include "platform/app/SdlBackend.h"

#include <SDL.h>
#include <time.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <vector>

#include "platform/app/KeepGlDriverLoaded.h"
#include "platform/app/PageHooks.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Png.h"

#ifdef __EMSCRIPTEN__
// A new tab keeps the game's page; noopener keeps the link from reaching back into it.
EM_JS(void, OpenInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });
#endif

namespace platform {
namespace {

double ThreadCpuSeconds() {
#ifdef __EMSCRIPTEN__
    // The page has no CPU clock; its one thread's wall time is close enough for the overlay.
    return emscripten_get_now() / 1000.0;
#endif
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

void RequestContext(bool gles, int msaa) {
    SDL_GL_ResetAttributes();
    if (gles) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa > 0 ? msaa : 0);
}

constexpr int kAutoMsaa = 4;

bool SoftwareRasteriser() {
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = r ? r : "";
    return name.find("llvmpipe") != std::string::npos ||
           name.find("softpipe") != std::string::npos || name.find("swrast") != std::string::npos;
}

}  // namespace

bool SdlBackend::CreateWindowAndContext(unsigned flags, int msaa) {
    RequestContext(settings_.gles, msaa);
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings_.width, settings_.height, flags);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (context_) {
        // At once: a context made and dropped (the multisampling probe) must not unload it.
        KeepGlDriverLoaded();
        return true;
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
}

SdlBackend::SdlBackend(const WindowSettings& settings) : settings_(settings) {
#ifdef __EMSCRIPTEN__
    settings_.gles = true;  // WebGL 2 is GL ES 3.0
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifdef __EMSCRIPTEN__
    // A canvas keeps the attributes of its first context, so the page asks for samples first.
    const bool probeFirst = false;
#else
    const bool probeFirst = true;
#endif
    if (settings.msaa < 0 && probeFirst) {
        // Only a GPU gets multisampling by default. A software rasteriser would pay for it in
        // every frame, and making a multisampled context there is slow too (about 0.2 s on
        // llvmpipe), so the first context is a plain one in a hidden window; a GPU's window is
        // then made again with samples, which costs little once its driver is loaded.
        if (CreateWindowAndContext(flags | SDL_WINDOW_HIDDEN, 0)) {
            if (SoftwareRasteriser()) {
                SDL_ShowWindow(window_);
            } else {
                SDL_GL_DeleteContext(context_);
                SDL_DestroyWindow(window_);
                context_ = nullptr;
                window_ = nullptr;
                if (!CreateWindowAndContext(flags, kAutoMsaa)) CreateWindowAndContext(flags, 0);
            }
        }
    } else {
        // Multisampling is a nicety: a driver that refuses it gets a plain window.
        const int wanted = settings.msaa < 0 ? kAutoMsaa : settings.msaa;
        if (wanted == 0 || !CreateWindowAndContext(flags, wanted)) CreateWindowAndContext(flags, 0);
    }
    if (!window_ || !context_) {
        error_ = std::string("cannot make a ") + (settings_.gles ? "GL ES 3.0" : "GL 3.3 core") +
                 " window: " + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0)
        DebugLog(std::string("SdlBackend: swap interval not set: ") + SDL_GetError());
    auto gl = std::make_unique<GlRenderer>(settings_.gles);
    if (!gl->ok()) {
        error_ = "the renderer's shaders do not build (see the log)";
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    renderer_ = std::move(gl);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    DebugLog(std::string("SdlBackend: ") + (version ? version : "?") + ", " +
             std::to_string(static_cast<int>(DrawableSize().x)) + "x" +
             std::to_string(static_cast<int>(DrawableSize().y)));
    // Game controllers then arrive as hot-plug events (those present now too); without the
    // subsystem the game still plays with keyboard, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        DebugLog(std::string("SdlBackend: no game controllers: ") + SDL_GetError());
}

SdlBackend::~SdlBackend() {
    SetPageUiSource({});
    CloseSdlGamepads();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlBackend::SetUiProvider(std::function<const DrawList*()> provider) {
    uiProvider_ = std::move(provider);
    SetPageUiSource(uiProvider_);
}

Renderer* SdlBackend::renderer() {
    return renderer_.get();
}

std::function<void(const std::string&)> SdlBackend::UrlOpener() {
#ifdef __EMSCRIPTEN__
    return [](const std::string& url) { OpenInNewTab(url.c_str()); };
#else
    return {};
#endif
}

double SdlBackend::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::Sleep(double seconds) {
    // With vsync the swap already paces the loop; sleeping would only add latency.
    if (settings_.vsync && SDL_GL_GetSwapInterval() != 0) return;
    if (seconds > 0.001) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

Vec2 SdlBackend::WindowSize() const {
    int w = settings_.width, h = settings_.height;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlBackend::DrawableSize() const {
    int w = settings_.width, h = settings_.height;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlBackend::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlBackend::ToggleFullscreen() {
    SetFullscreen(!fullscreen());
}

void SdlBackend::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        DebugLog(std::string("SdlBackend: fullscreen toggle refused: ") + SDL_GetError());
}

void SdlBackend::FollowCanvas() {
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas (the whole screen, through rotations); the window follows it.
    // SDL then sizes the drawing buffer by the device's pixel ratio.
    double cssW = 0.0, cssH = 0.0;
    if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    const int w = static_cast<int>(cssW), h = static_cast<int>(cssH);
    int cw = 0, ch = 0;
    SDL_GetWindowSize(window_, &cw, &ch);
    if (w > 0 && h > 0 && (w != cw || h != ch)) SDL_SetWindowSize(window_, w, h);
#endif
}

bool SdlBackend::OpenUrl(const std::string& url) {
    DebugLog("open url: " + url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    DebugLog(std::string("SdlBackend: the desktop could not open it: ") + SDL_GetError());
    return false;
}

void SdlBackend::PollEvents(Engine& engine) {
    frameStart_ = ThreadCpuSeconds();
    FollowCanvas();
    engine.input().BeginFrame();
    engine.input().SetScreenSize(WindowSize());  // also right after fullscreen toggles
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) windowEvent_ = true;
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
                ToggleFullscreen();
                if (onFullscreenToggled) onFullscreenToggled(fullscreen());
                continue;  // not a game key
            }
            if (k == SDLK_F3) {
                overlay_.Toggle();
                if (onFrameStatsToggled) onFrameStatsToggled(overlay_.visible);
                continue;
            }
        }
        if (!FeedSdlEvent(e, engine.input())) engine.Quit();
    }
}

bool SdlBackend::PictureUnchanged(const Engine& engine, const DrawList* ui) const {
    if (windowEvent_ || overlay_.visible || !lastUiValid_) return false;
    if (!settings_.screenshotPath.empty() && !screenshotDone_) return false;
    if (const AudioSystem* audio = AudioSystem::Current(); audio && audio->needsSteadyFrames())
        return false;  // sound made on this thread would starve at the idle pace
    if (engine.scene() && Camera::Main(*engine.scene())) return false;
    if (!ui) return lastUi_.commands.empty();
    if (ui->revision != 0 && ui->revision == lastUi_.revision) return true;
    return *ui == lastUi_;
}

void SdlBackend::WaitForInput(double seconds) {
    if (seconds > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
}

void SdlBackend::Present(Engine& engine) {
    if (!renderer_) return;
    const DrawList* ui = uiProvider_ ? uiProvider_() : nullptr;
    // A menu left alone: the window keeps showing the last picture, and the loop slows down.
    idle_ = PictureUnchanged(engine, ui);
    if (idle_) {
        lastPresent_ = -1.0;
        return;
    }
    windowEvent_ = false;
    if (!ui)
        lastUi_ = {};
    else if (ui->revision == 0 || ui->revision != lastUi_.revision)
        lastUi_ = *ui;
    lastUiValid_ = true;
    const RenderTarget target{WindowSize(), DrawableSize()};
    std::vector<const DrawList*> lists;
    if (ui) lists.push_back(ui);
    if (overlay_.visible) lists.push_back(&overlay_.Build(target.windowSize));
    renderer_->Render(engine.scene(), lists, target);
    overlay_.SetRenderCounts(renderer_->stats().drawCalls, renderer_->stats().fragments);
    TakeScreenshot(engine);
    const double cpu = ThreadCpuSeconds() - frameStart_;
    SDL_GL_SwapWindow(window_);
    const double now = Now();
    if (lastPresent_ >= 0.0) overlay_.AddFrame(now - lastPresent_, cpu);
    lastPresent_ = now;
}

void SdlBackend::TakeScreenshot(Engine& engine) {
    if (settings_.screenshotPath.empty() || screenshotDone_) return;
    if (engine.time().time + Time::kEpsilon < settings_.screenshotAfter) return;
    screenshotDone_ = true;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!renderer_->ReadPixels(rgba, w, h) || !WritePng(settings_.screenshotPath, w, h, rgba)) {
        screenshotFailed_ = true;
        DebugLog("SdlBackend: screenshot '" + settings_.screenshotPath + "' not written");
    } else {
        DebugLog("SdlBackend: screenshot '" + settings_.screenshotPath + "' written");
    }
    engine.Quit();
}

}  // namespace platform
