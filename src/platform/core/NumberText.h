#pragma once
// Reads a whole string as a floating-point number, independent of the locale. std::from_chars
// for doubles where the standard library has it; a classic-locale stream where it does not
// (libc++ 13, the web build's).

#include <string>

namespace platform {

// True when all of `text` is one number; `out` is left alone otherwise.
bool ParseDouble(const std::string& text, double& out);

}  // namespace platform
