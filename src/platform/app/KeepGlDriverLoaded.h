#pragma once
// Mesa unloads its driver when the GL context goes, before LeakSanitizer looks; the driver's own
// small leaks then show as unknown frames that no suppression can name. Pinning the loaded
// driver (RTLD_NODELETE) keeps its frames named. Harmless outside sanitizer runs.

namespace platform {

// Pins every loaded Mesa driver library (names ending in "_dri.so"). Call after making a context.
void KeepGlDriverLoaded();

}  // namespace platform
