#pragma once
// The GPU copy of a Texture, kept on the Texture itself. It frees its GL name only while the GL
// context that made it is alive (a texture may outlive the renderer at shutdown).

#include "platform/render/GlApi.h"

#include <memory>

#include "platform/render/GpuResource.h"

namespace platform {

class Texture;

class GlTexture : public GpuResource {
  public:
    GlTexture(GLuint name, std::weak_ptr<void> context)
        : name_(name), context_(std::move(context)) {}
    ~GlTexture() override;
    GLuint name() const { return name_; }

    // The texture's GL name, uploaded now if it has no GPU copy or its pixels changed.
    static GLuint Ensure(const Texture& texture, const std::shared_ptr<void>& context);

  private:
    GLuint name_;
    std::weak_ptr<void> context_;
};

}  // namespace platform
