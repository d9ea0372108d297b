#pragma once
// World-space quads of one frame (blob shadows, particles, label glyphs), gathered on the CPU,
// uploaded in one buffer and drawn range by range at their place in the draw order.

#include "platform/render/GlApi.h"

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class SpriteBatch {
  public:
    enum Mode { kShadow = 0, kConfetti = 1, kSpark = 2, kText = 3 };
    struct Range {
        Mode mode;
        std::size_t first = 0, count = 0;
    };

    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    void Clear();
    // Starts a range of one mode; quads added until the next Begin belong to it.
    void Begin(Mode mode);
    // A quad from its centre and two half-axis vectors; uv covers (u0,v0)-(u1,v1).
    void Quad(const Vec3& centre, const Vec3& halfRight, const Vec3& halfUp, const Vec4& color,
              const Vec4& uv = Vec4(0, 0, 1, 1));
    // A quad from four corners: top left, top right, bottom right, bottom left.
    void Quad4(const Vec3& tl, const Vec3& tr, const Vec3& br, const Vec3& bl, const Vec4& color,
               const Vec4& uv);
    // Empties the range begun last, keeping its mode, so it can be filled again.
    void RestartLastRange();
    // Every range of this mode, in the order begun.
    std::vector<Range> RangesOf(Mode mode) const;
    std::size_t quadCount() const { return vertices_.size() / 6; }

    void Upload();
    void Bind() const { glBindVertexArray(vao_); }

  private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    std::vector<Vertex> vertices_;
    std::vector<Range> ranges_;
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace platform
