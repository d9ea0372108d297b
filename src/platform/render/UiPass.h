#pragma once
// The UI pass of the GL renderer: executes draw lists (rounded rectangles, images, text, clip
// push/pop) in drawable pixels. Everything is first turned into vertices and batches (pieces of
// the same program, texture and clip share one draw call where nothing painted between them
// overlaps; see UiBatching), then the glyph atlas is uploaded once and the batches are drawn.
// Lists of the same revisions as last frame, at the same size and with the same glyphs in the
// atlas, are drawn from last frame's vertex buffer as they are.

#include "platform/render/GlApi.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/GlShader.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiBatching.h"
#include "platform/ui/DrawList.h"

namespace platform {

class GlyphAtlas;
class GlAtlasTexture;

class UiPass {
  public:
    UiPass(bool es, std::shared_ptr<void> context);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void Draw(const std::vector<const DrawList*>& lists, const RenderTarget& target,
              GlyphAtlas& atlas, GlAtlasTexture& atlasTexture, RenderStats& stats);

  private:
    struct Vertex {
        float position[2];
        float uv[2];
        float color[4];
        float shape[4];
        float radius;
    };
    struct Clip {
        float x0, y0, x1, y1;
    };

    void Rect(const DrawCommand& c, Vec2 scale);
    void Image(const DrawCommand& c, Vec2 scale);
    void Text(const DrawCommand& c, Vec2 scale, GlyphAtlas& atlas);
    // Turns the draw lists into vertices and batches.
    void Build(const std::vector<const DrawList*>& lists, const RenderTarget& target,
               GlyphAtlas& atlas, RenderStats& stats);
    // A rectangle of the given kind; a rounded one is split into its flat inside and its rim.
    void Quad(int mode, const Texture* texture, float x0, float y0, float x1, float y1,
              const Vec4& uv, const Vec4& color, float radius);
    // The part px0..py1 of the rectangle x0..y1.
    void Piece(int mode, const Texture* texture, float x0, float y0, float x1, float y1, float px0,
               float py0, float px1, float py1, const Vec4& uv, const Vec4& color, float radius);

    static constexpr int kModes = 5;
    std::unique_ptr<GlShader> shaders_[kModes];
    std::shared_ptr<void> context_;
    GLuint vao_ = 0, vbo_ = 0;
    // Whether the vertex buffer already holds these lists as they would be built now.
    bool Built(const std::vector<const DrawList*>& lists, const RenderTarget& target,
               const GlyphAtlas& atlas) const;

    static constexpr std::size_t kPieceVertices = 6;
    std::vector<Vertex> staged_;    // by piece, in painting order
    std::vector<Vertex> vertices_;  // by batch, as drawn
    UiBatching batching_;
    std::vector<Clip> clips_;
    // What the vertex buffer was last built from; empty: unknown.
    std::vector<std::pair<const DrawList*, std::uint64_t>> builtFrom_;
    RenderTarget builtFor_;
    std::uint32_t builtGeneration_ = 0;
    int builtCommands_ = 0;
};

}  // namespace platform
