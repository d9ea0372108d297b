#pragma once
// The cup the champions lift: a golden two-handled trophy on a dark plinth, about 0.9 units tall.

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace art {

class Trophy {
  public:
    // Slot 0 gold, slot 1 the plinth.
    static std::shared_ptr<platform::Mesh> Mesh();
    static platform::MaterialPtr Gold();
    static platform::MaterialPtr Plinth();
};

}  // namespace art
