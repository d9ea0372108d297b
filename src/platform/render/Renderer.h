#pragma once
// Draws one picture of a scene and the UI's draw list. The desktop backend owns a GlRenderer;
// headless runs use the NullRenderer and never make a display or a GL context.
//
// Draw order of a frame: sky gradient; opaque meshes; blob shadows; transparent meshes (back to
// front); particles; 3D text labels; then the UI pass (the draw list in order, then overlays).

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Scene;
struct DrawList;

struct RenderTarget {
    Vec2 windowSize{1280.0f, 720.0f};    // the UI's coordinates (window points)
    Vec2 drawableSize{1280.0f, 720.0f};  // pixels drawn (larger on high-DPI screens)
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int meshRenderers = 0;
    int labels = 0;
    int particles = 0;
    int uiCommands = 0;
    // Fragment-shader invocations of the last picture whose count the driver has answered (a
    // frame or two late, so reading it never stalls); -1 where the driver cannot count them.
    std::int64_t fragments = -1;
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual const char* Name() const = 0;
    // Draws the scene through its main camera (the sky alone when it has none), then the
    // draw lists in order. scene and the lists may be null.
    virtual void Render(const Scene* scene, const std::vector<const DrawList*>& ui,
                        const RenderTarget& target) = 0;
    // The last picture as RGBA8 rows top to bottom; false when there is none (null renderer).
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    const RenderStats& stats() const { return stats_; }

  protected:
    RenderStats stats_;
};

// For headless runs: draws nothing, touches no GL, counts frames.
class NullRenderer : public Renderer {
  public:
    const char* Name() const override { return "null"; }
    void Render(const Scene*, const std::vector<const DrawList*>&, const RenderTarget&) override {
        ++frames_;
    }
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    std::int64_t frames() const { return frames_; }

  private:
    std::int64_t frames_ = 0;
};

}  // namespace platform
