#pragma once
// What a renderer keeps on the GPU for one texture or mesh. The asset owns it, so GPU memory is
// released with the asset; the renderer makes it lazily on first draw and remakes it when the
// asset's version changes. Assets never touch GL themselves.

namespace platform {

class GpuResource {
  public:
    virtual ~GpuResource() = default;
};

}  // namespace platform
