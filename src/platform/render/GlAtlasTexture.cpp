/*
 * Keeps one GL texture in step with the glyph atlas. Sync allocates it anew when it is missing or
 * the atlas size has changed, otherwise sends the dirty rows, and marks the atlas uploaded after
 * either. The texture's context must be current, for destruction too.
 */
#include "platform/render/GlAtlasTexture.h"

#include "platform/render/GlyphAtlas.h"

namespace platform {

GlAtlasTexture::~GlAtlasTexture() {
    if (name_) glDeleteTextures(1, &name_);
}

GLuint GlAtlasTexture::Sync(GlyphAtlas& atlas) {
    // Rows are packed bytes; the default alignment of 4 would misread widths that aren't multiples
    // of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!name_ || size_ != atlas.size() || height_ != atlas.height()) {
        if (!name_) glGenTextures(1, &name_);
        size_ = atlas.size();
        height_ = atlas.height();
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, height_, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlas.MarkUploaded();
    } else if (atlas.dirtyBottom() > atlas.dirtyTop()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        const int top = atlas.dirtyTop();
        // Whole rows: dirty rows 10 to 14 at width 512 send 4 rows from byte 5120.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size_, atlas.dirtyBottom() - top, GL_RED,
                        GL_UNSIGNED_BYTE,
                        atlas.pixels().data() + static_cast<std::size_t>(top) * size_);
        atlas.MarkUploaded();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return name_;
}

}  // namespace platform
