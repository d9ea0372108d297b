/*
 * Draws the UI's command lists over the picture with few draw calls. Draw first asks Built whether
 * the last result still fits; if not, Build scales each command to drawable pixels and passes it
 * through Rect, Image or Text to Quad, which cuts it into pieces. Piece stages the vertices and
 * gives the piece's state and bounds to UiBatching, whose order Build then uses to fill vertices_.
 * Draw uploads that buffer only after a build, and issues one call per visible batch. The GL
 * context must be current for construction, Draw and destruction.
 */
#include "platform/render/UiPass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/GlAtlasTexture.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/GlTexture.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// A rectangle's kind and the program that draws it.
constexpr int kModeFlat = 0;
constexpr int kModeRound = 1;
constexpr int kModeImage = 2;
constexpr int kModeImageRound = 3;
constexpr int kModeText = 4;

}  // namespace

UiPass::UiPass(bool es, std::shared_ptr<void> context) : context_(std::move(context)) {
    // Both arrays are indexed by the kMode constants, as is shaders_ when a batch is drawn, so a
    // new mode needs its entry at the same position in each.
    const char* names[kModes] = {"ui-flat", "ui-round", "ui-image", "ui-image-round", "ui-text"};
    const char* bodies[kModes] = {shaders::kUiFlatFragment, shaders::kUiRoundFragment,
                                  shaders::kUiImageFragment, shaders::kUiImageRoundFragment,
                                  shaders::kUiTextFragment};
    for (int i = 0; i < kModes; ++i)
        shaders_[i] = std::make_unique<GlShader>(names[i], shaders::kUiVertex, bodies[i], es);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The attribute calls below tie this buffer to the vertex array, so Draw can later bind the
    // array and find the layout in place.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, shape)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, radius)));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Splits a rounded rectangle into a flat inside and four rim strips, so the costlier round program
// runs on the rim alone. A rectangle without rounding, or too small to have an inside, stays one
// piece.
void UiPass::Quad(int mode, const Texture* texture, float x0, float y0, float x1, float y1,
                  const Vec4& uv, const Vec4& color, float radius) {
    const float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    // The radius cannot exceed half the shorter side: 30 asked for on a 100 x 40 rectangle becomes
    // 20. A rectangle with no width or height ends at 0 or below and takes the flat path.
    radius = std::min({radius, hx, hy});
    const int flat = mode == kModeImageRound ? kModeImage : mode == kModeRound ? kModeFlat : mode;
    if (radius <= 0.0f) {
        Piece(flat, texture, x0, y0, x1, y1, x0, y0, x1, y1, uv, color, 0.0f);
        return;
    }
    // Only the rim can be partly covered: the distance field runs there, and the inside is drawn
    // flat. The inside reaches into each corner as far as the square inscribed in the corner's
    // arc, a pixel in from it, so a round button is more than half flat rather than all rim.
    constexpr float kInscribed = 0.70710678f;  // half the side of a square in a unit circle
    // The inside's corner lies (radius - 1) * 0.7071 from the arc's centre on both axes, so radius
    // - 1 away in a straight line. A circle 40 across has radius 20 and band 6.57, which leaves a
    // flat square of 26.87, about 57% of its area. The minimum of 1 matters for radii under 1.
    const float band = std::max(radius - (radius - 1.0f) * kInscribed, 1.0f);
    const float ix0 = x0 + band, ix1 = x1 - band, iy0 = y0 + band, iy1 = y1 - band;
    if (ix0 >= ix1 || iy0 >= iy1) {
        Piece(mode, texture, x0, y0, x1, y1, x0, y0, x1, y1, uv, color, radius);
        return;
    }
    // The inside and the four strips meet at shared edges and do not overlap, so a translucent
    // colour is not blended twice. The top and bottom strips take the full width with the corners;
    // the side strips fill the height between.
    Piece(flat, texture, x0, y0, x1, y1, ix0, iy0, ix1, iy1, uv, color, radius);
    Piece(mode, texture, x0, y0, x1, y1, x0, y0, x1, iy0, uv, color, radius);
    Piece(mode, texture, x0, y0, x1, y1, x0, iy1, x1, y1, uv, color, radius);
    Piece(mode, texture, x0, y0, x1, y1, x0, iy0, ix0, iy1, uv, color, radius);
    Piece(mode, texture, x0, y0, x1, y1, ix1, iy0, x1, iy1, uv, color, radius);
}

// x0 to y1 are the whole rectangle and px0 to py1 the part to draw. The shape values stay those of
// the whole, so the strips of one rectangle compute the same rounded outline.
void UiPass::Piece(int mode, const Texture* texture, float x0, float y0, float x1, float y1,
                   float px0, float py0, float px1, float py1, const Vec4& uv, const Vec4& color,
                   float radius) {
    UiBatchState state;
    state.mode = mode;
    state.texture = texture;
    state.clipped = !clips_.empty();
    if (state.clipped) {
        const Clip& c = clips_.back();
        // Rounding outward keeps pixels the clip covers in part: 10.4 to 20.2 becomes x 10 and
        // width 11. The clip is part of the batch state, so pieces under different clips do not
        // share a draw call.
        state.clip[0] = static_cast<int>(std::floor(c.x0));
        state.clip[1] = static_cast<int>(std::floor(c.y0));
        state.clip[2] = std::max(0, static_cast<int>(std::ceil(c.x1)) - state.clip[0]);
        state.clip[3] = std::max(0, static_cast<int>(std::ceil(c.y1)) - state.clip[1]);
    }
    // Place numbers the pieces by call, and Build finds piece n's vertices at n * kPieceVertices.
    // Each Place must therefore be matched by exactly one set of the six vertices below.
    batching_.Place(state, px0, py0, px1, py1);
    const float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    const float cx = x0 + hx, cy = y0 + hy;
    // An empty side gets a factor of 0 instead of a division by zero, so its uv stays at the
    // starting edge.
    const float iw = x1 > x0 ? 1.0f / (x1 - x0) : 0.0f, ih = y1 > y0 ? 1.0f / (y1 - y0) : 0.0f;
    // The piece's uv and shape offset are the whole rectangle's, taken at the piece's corners.
    auto v = [&](float x, float y) {
        // For a rectangle from x 100 to 150 with u from 0 to 1, a piece edge at x 110 gets u 0.2,
        // so a picture runs on unbroken across the pieces.
        const float u = uv.x + (uv.z - uv.x) * (x - x0) * iw;
        const float w = uv.y + (uv.w - uv.y) * (y - y0) * ih;
        staged_.push_back({{x, y},
                           {u, w},
                           {color.r, color.g, color.b, color.a},
                           {x - cx, y - cy, hx, hy},
                           radius});
    };
    v(px0, py0);
    v(px1, py0);
    v(px1, py1);
    v(px0, py0);
    v(px1, py1);
    v(px0, py1);
}

void UiPass::Rect(const DrawCommand& c, Vec2 s) {
    // The radius is scaled by s.y alone, which keeps corners circular when the two scales differ.
    Quad(c.cornerRadius > 0.0f ? kModeRound : kModeFlat, nullptr, c.rect.x * s.x, c.rect.y * s.y,
         (c.rect.x + c.rect.w) * s.x, (c.rect.y + c.rect.h) * s.y, Vec4(0, 0, 1, 1), c.color,
         c.cornerRadius * s.y);
}

void UiPass::Image(const DrawCommand& c, Vec2 s) {
    if (!c.texture) {
        // An image without a texture is still shown, as a rectangle in its colour.
        Rect(c, s);
        return;
    }
    Quad(c.cornerRadius > 0.0f ? kModeImageRound : kModeImage, c.texture.get(), c.rect.x * s.x,
         c.rect.y * s.y, (c.rect.x + c.rect.w) * s.x, (c.rect.y + c.rect.h) * s.y, c.uv, c.color,
         c.cornerRadius * s.y);
}

void UiPass::Text(const DrawCommand& c, Vec2 s, GlyphAtlas& atlas) {
    const Font* font = c.bold ? Font::Bold() : Font::Regular();
    if (!font || c.text.empty()) return;
    // The atlas is asked for glyphs at whole pixel sizes, and the layout uses the same rounded
    // size so that advances match the bitmaps: size 13 at scale 1.5 is 19.5 and becomes 20.
    const int px = static_cast<int>(std::lround(c.fontSize * s.y));
    if (px <= 0) return;
    const UIRect rect{c.rect.x * s.x, c.rect.y * s.y, c.rect.w * s.x, c.rect.h * s.y};
    const TextLayoutResult layout =
        TextLayout::Layout(*font, c.text, static_cast<float>(px), rect, c.align, c.wrap);
    const float invW = 1.0f / static_cast<float>(atlas.size());
    const float invH = 1.0f / static_cast<float>(atlas.height());
    for (const PlacedGlyph& g : layout.glyphs) {
        const AtlasGlyph* a = atlas.Get(*font, g.codepoint, px);
        // Positions were settled by the layout, so leaving out a glyph with no bitmap does not
        // shift the ones after it.
        if (!a || a->width == 0) continue;
        const float x0 = g.x + static_cast<float>(a->left);
        const float y0 = g.baseline + static_cast<float>(a->top);
        Quad(kModeText, nullptr, x0, y0, x0 + a->width, y0 + a->height,
             Vec4(a->x * invW, a->y * invH, (a->x + a->width) * invW, (a->y + a->height) * invH),
             c.color, 0.0f);
    }
}

void UiPass::Build(const std::vector<const DrawList*>& lists, const RenderTarget& target,
                   GlyphAtlas& atlas, RenderStats& stats) {
    staged_.clear();
    vertices_.clear();
    batching_.Clear();
    clips_.clear();
    // Commands are in window units and the output in drawable pixels: a window 1280 wide with a
    // drawable of 2560 gives 2. A window side of 0 falls back to 1.
    const Vec2 scale(target.windowSize.x > 0 ? target.drawableSize.x / target.windowSize.x : 1.0f,
                     target.windowSize.y > 0 ? target.drawableSize.y / target.windowSize.y : 1.0f);
    for (const DrawList* list : lists) {
        if (!list) continue;
        for (const DrawCommand& c : list->commands) {
            ++stats.uiCommands;
            switch (c.kind) {
                case DrawCommand::Kind::Rect:
                    Rect(c, scale);
                    break;
                case DrawCommand::Kind::Image:
                    Image(c, scale);
                    break;
                case DrawCommand::Kind::Text:
                    Text(c, scale, atlas);
                    break;
                case DrawCommand::Kind::PushClip: {
                    Clip n{c.rect.x * scale.x, c.rect.y * scale.y, (c.rect.x + c.rect.w) * scale.x,
                           (c.rect.y + c.rect.h) * scale.y};
                    if (!clips_.empty()) {
                        const Clip& p = clips_.back();
                        // Each stack entry is already cut to its parent, so intersecting with the
                        // top one covers the outer clips too, and a pop restores the parent's clip
                        // as it was.
                        n = {std::max(n.x0, p.x0), std::max(n.y0, p.y0), std::min(n.x1, p.x1),
                             std::min(n.y1, p.y1)};
                    }
                    // Clips that do not meet would have their edges reversed: 150 to 200 inside 0
                    // to 100 gives x0 150 and x1 100. Raising x1 to x0 makes that an empty clip.
                    n.x1 = std::max(n.x1, n.x0);
                    n.y1 = std::max(n.y1, n.y0);
                    clips_.push_back(n);
                    break;
                }
                case DrawCommand::Kind::PopClip:
                    if (!clips_.empty()) clips_.pop_back();  // an extra pop is harmless
                    break;
            }
        }
        clips_.clear();  // clips never leak from one list into the next
    }
    // Copies the vertices into drawing order, which lets Draw cover a batch with one contiguous
    // range.
    for (std::size_t piece : batching_.Finish()) {
        const auto from = staged_.begin() + static_cast<std::ptrdiff_t>(piece * kPieceVertices);
        vertices_.insert(vertices_.end(), from, from + kPieceVertices);
    }
}

// Tells whether vertices_ and the batches can be used again. The batches hold bare texture
// pointers and atlas positions, so a list's commands must not change without a new revision.
bool UiPass::Built(const std::vector<const DrawList*>& lists, const RenderTarget& target,
                   const GlyphAtlas& atlas) const {
    // Revision 0 does not count as a match below, so a list that carries it is built anew for each
    // Draw, as is a set with a null list.
    if (builtFrom_.empty() || builtFrom_.size() != lists.size()) return false;
    if (target.windowSize != builtFor_.windowSize || target.drawableSize != builtFor_.drawableSize)
        return false;
    // Glyphs keep their place in the atlas until it is cleared.
    if (atlas.generation() != builtGeneration_) return false;
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (!lists[i] || lists[i]->revision == 0 || lists[i] != builtFrom_[i].first ||
            lists[i]->revision != builtFrom_[i].second)
            return false;
    return true;
}

void UiPass::Draw(const std::vector<const DrawList*>& lists, const RenderTarget& target,
                  GlyphAtlas& atlas, GlAtlasTexture& atlasTexture, RenderStats& stats) {
    const bool built = Built(lists, target, atlas);
    if (built) {
        stats.uiCommands += builtCommands_;
    } else {
        const int commandsBefore = stats.uiCommands;
        Build(lists, target, atlas, stats);
        if (atlas.full()) {
            // Some glyph found no room: start the atlas afresh and lay the text out again,
            // rather than showing labels with letters missing. Text drawn earlier this frame
            // (the 3D labels) has been drawn already and keeps what it sampled.
            atlas.Clear();
            // The count goes back first, or the second Build would count the same commands twice.
            stats.uiCommands = commandsBefore;
            Build(lists, target, atlas, stats);
        }
        builtFrom_.clear();
        for (const DrawList* l : lists) builtFrom_.emplace_back(l, l ? l->revision : 0);
        builtFor_ = target;
        // Read after a possible Clear and second Build, so it names the atlas contents the stored
        // uvs point into.
        builtGeneration_ = atlas.generation();
        builtCommands_ = stats.uiCommands - commandsBefore;
    }
    // Comes after the record above, so an unchanged UI that draws nothing is recognised as built
    // next time.
    if (vertices_.empty()) return;

    // Must follow Build, which asks the atlas for the glyphs this frame's text needs.
    const GLuint atlasName = atlasTexture.Sync(atlas);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target keeps its coverage: half-transparent over
    // opaque gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.5 * 0.5 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // When the build is reused, the buffer still holds the vertices uploaded for it.
    if (!built)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
    const int drawableH = static_cast<int>(target.drawableSize.y);
    // No mode is -1, so the first batch drawn sets its program and uniforms.
    int used = -1;
    for (const UiBatching::Batch& batch : batching_.batches()) {
        const UiBatchState& b = batch.state;
        if (b.clipped) {
            if (b.clip[2] == 0 || b.clip[3] == 0) continue;
            glEnable(GL_SCISSOR_TEST);
            // Clips count y from the top and glScissor from the bottom: in a drawable 720 high, a
            // clip at y 100 with height 50 starts at 720 - 150 = 570.
            glScissor(b.clip[0], drawableH - (b.clip[1] + b.clip[3]), b.clip[2], b.clip[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        GlShader& shader = *shaders_[b.mode];
        if (!shader.valid()) continue;
        if (b.mode != used) {
            shader.Use();
            shader.Set("uViewport", target.drawableSize);
            shader.Set("uTexture", 0);
            used = b.mode;
        }
        // Text pieces carry no texture of their own and sample the atlas; the flat and round modes
        // bind nothing.
        if (b.mode == kModeText)
            glBindTexture(GL_TEXTURE_2D, atlasName);
        else if (b.mode == kModeImage || b.mode == kModeImageRound)
            glBindTexture(GL_TEXTURE_2D, GlTexture::Ensure(*b.texture, context_));
        // first and count are in pieces and are scaled to vertices here.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first * kPieceVertices),
                     static_cast<GLsizei>(batch.count * kPieceVertices));
        ++stats.drawCalls;
    }
    // A scissor left on would also cut later clears and draws. The depth, culling and blend
    // settings made above stay in force after the return, so a following pass sets its own.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace platform
