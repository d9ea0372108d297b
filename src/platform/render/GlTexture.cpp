#include "platform/render/GlTexture.h"

#include <algorithm>

#include "platform/render/MipLevels.h"
#include "platform/render/Texture.h"

namespace platform {

GlTexture::~GlTexture() {
    if (!context_.expired()) glDeleteTextures(1, &name_);
}

GLuint GlTexture::Ensure(const Texture& t, const std::shared_ptr<void>& context) {
    auto* gl = dynamic_cast<GlTexture*>(t.gpu());
    const bool ours = gl && gl->context_.lock() == context;
    if (ours && t.gpuVersion() == t.version()) return gl->name();
    GLuint name = 0;
    if (ours) {
        name = gl->name();
    } else {
        glGenTextures(1, &name);
        t.SetGpu(std::make_unique<GlTexture>(name, context), 0);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const bool nearest = t.filter == Texture::Filter::Nearest;
    const bool mips = t.mipmaps && !nearest;
    // The filter and the number of levels are told before the first level arrives, so the
    // driver makes room for every level at once. Told afterwards, Mesa stores each level apart
    // and copies them together at the first draw, briefly holding the picture three times over
    // (about 25 MB for the pitch).
    int lastLevel = 0;
    for (int w = t.width(), h = t.height(); mips && (w > 1 || h > 1); ++lastLevel)
        w = std::max(1, w / 2), h = std::max(1, h / 2);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    nearest ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR));
    const bool packed = t.storage == Texture::Storage::Rgb565;
    const auto upload = [packed](GLint level, int w, int h, const std::vector<std::uint8_t>& rgba) {
        if (!packed) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.data());
            return;
        }
        const std::vector<std::uint16_t> rgb = PackRgb565(rgba, w, h);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGB565, w, h, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     rgb.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    };
    upload(0, t.width(), t.height(), t.pixels());
    if (mips) {
        // Made here, down to 1 x 1, rather than by glGenerateMipmap (see MipLevels.h).
        const std::vector<std::uint8_t>* from = &t.pixels();
        std::vector<std::uint8_t> level;
        int w = t.width(), h = t.height();
        for (GLint i = 1; w > 1 || h > 1; ++i) {
            int nextW = 0, nextH = 0;
            level = NextMipLevel(*from, w, h, nextW, nextH);
            w = nextW;
            h = nextH;
            from = &level;
            upload(i, w, h, level);
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = t.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t.SetGpuVersion(t.version());
    // The GPU has them now; art that can be made again need not keep a second copy in memory.
    t.ReleasePixels();
    return name;
}

}  // namespace platform
