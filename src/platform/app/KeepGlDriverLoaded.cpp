#include "platform/app/KeepGlDriverLoaded.h"

#ifdef __EMSCRIPTEN__

namespace platform {

// The browser's WebGL has no driver library to pin.
void KeepGlDriverLoaded() {}

}  // namespace platform

#else

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace platform {

void KeepGlDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            const std::string tail = "_dri.so";
            if (name.size() > tail.size() &&
                name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
                static_cast<std::vector<std::string>*>(data)->push_back(name);
            return 0;
        },
        &drivers);
    // The extra reference is never closed on purpose: it keeps the driver mapped to the end.
    for (const std::string& d : drivers) dlopen(d.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace platform

#endif
