#include "platform/render/GlTexture.h"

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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels().data());
    const bool nearest = t.filter == Texture::Filter::Nearest;
    const bool mips = t.mipmaps && !nearest;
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
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.data());
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    nearest ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR));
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
