#pragma once
// Reading an array by an id that came from data or a scene: outside the array gives null rather
// than undefined behaviour, so callers log and skip.

#include <cstddef>
#include <vector>

namespace platform {

// Entry i of a vector of pointers (raw or shared), or a null pointer when i lies outside it.
template <class Pointer>
Pointer At(const std::vector<Pointer>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : Pointer{};
}

}  // namespace platform
