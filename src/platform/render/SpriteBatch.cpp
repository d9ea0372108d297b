/*
 * Collects coloured, textured quads as triangle vertices on the CPU and sends them to the GPU in
 * one buffer. Begin opens a range, Quad and Quad4 append to the range opened last, and RangesOf
 * hands back first and count in vertices, ready for draw calls. Upload has to come after the last
 * quad and before drawing, as the buffer holds just what vertices_ held at that moment.
 */
#include "platform/render/SpriteBatch.h"

namespace platform {

SpriteBatch::SpriteBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer stores the buffer bound at the time of the call in the bound vertex
    // array, so both are bound before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void SpriteBatch::Clear() {
    vertices_.clear();
    ranges_.clear();
}

void SpriteBatch::Begin(Mode mode) {
    ranges_.push_back({mode, vertices_.size(), 0});
}

void SpriteBatch::Quad(const Vec3& c, const Vec3& r, const Vec3& u, const Vec4& color,
                       const Vec4& uv) {
    Quad4(c - r + u, c + r + u, c + r - u, c - r - u, color, uv);
}

void SpriteBatch::Quad4(const Vec3& tl, const Vec3& tr, const Vec3& br, const Vec3& bl,
                        const Vec4& color, const Vec4& uv) {
    // Without a Begin since Clear the quad opens a kConfetti range, so back() below has a range to
    // count in.
    if (ranges_.empty()) Begin(kConfetti);
    auto v = [&](const Vec3& p, float s, float t) {
        vertices_.push_back({{p.x, p.y, p.z}, {s, t}, {color.r, color.g, color.b, color.a}});
    };
    v(tl, uv.x, uv.y);
    v(tr, uv.z, uv.y);
    v(br, uv.z, uv.w);
    v(tl, uv.x, uv.y);
    v(br, uv.z, uv.w);
    v(bl, uv.x, uv.w);
    ranges_.back().count += 6;
}

void SpriteBatch::RestartLastRange() {
    if (ranges_.empty()) return;
    // The last range is the tail of vertices_, so cutting back to its first removes its quads and
    // no others.
    vertices_.resize(ranges_.back().first);
    ranges_.back().count = 0;
}

std::vector<SpriteBatch::Range> SpriteBatch::RangesOf(Mode mode) const {
    std::vector<Range> out;
    for (const Range& r : ranges_)
        if (r.mode == mode && r.count > 0) out.push_back(r);
    return out;
}

void SpriteBatch::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
}

}  // namespace platform
