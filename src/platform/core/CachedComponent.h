#pragma once
// GetComponent<T> remembered for one object: asked again only when the object or its component
// list changes (the list's stamp is unique across the run, so a new object at a freed address is
// never mistaken for the old one). For look-ups made every frame, where the cast per component
// adds up. A copy (a clone's) keeps the old answer only until it is asked about another object.
//   platform::CachedComponent<Image> ring_;   ...   ring_.Get(dot)->color = c;

#include <cstdint>

#include "platform/core/SceneObject.h"

namespace platform {

template <class T>
class CachedComponent {
  public:
    T* Get(const SceneObject* object) const {
        if (!object) return nullptr;
        if (object != object_ || object->componentsStamp() != stamp_) {
            object_ = object;
            stamp_ = object->componentsStamp();
            found_ = object->GetComponent<T>();
        }
        return found_;
    }

  private:
    mutable const SceneObject* object_ = nullptr;
    mutable std::uint64_t stamp_ = 0;
    mutable T* found_ = nullptr;
};

}  // namespace platform
