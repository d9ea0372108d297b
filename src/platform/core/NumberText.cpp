/*
 * Converts text to a double only if the conversion uses up the whole string, and writes the result
 * only on success.
 */
#include "platform/core/NumberText.h"

#include <cctype>
#include <charconv>
#include <locale>
#include <sstream>

namespace platform {

bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    double v = 0.0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // p is where parsing stopped: "1.5x" yields 1.5 but fails here because the x is left.
    if (ec != std::errc() || p != end) return false;
#else
    // from_chars takes no sign or space in front, nor hexadecimal: refuse them alike.
    const char c = text.front();
    if (c == '+' || std::isspace(static_cast<unsigned char>(c))) return false;
    if (text.find_first_of("xX") != std::string::npos) return false;
    std::istringstream in(text);
    // Otherwise a global locale with a decimal comma would change what is accepted.
    in.imbue(std::locale::classic());
    double v = 0.0;
    in >> v;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return false;
#endif
    out = v;
    return true;
}

}  // namespace platform
