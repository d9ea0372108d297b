// The animation controller loader.
#include <cstdint>
#include <string>

#include "platform/animation/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto result = platform::AnimatorController::Parse(text, "fuzz.json");
    if (result.controller) {
        // Whatever loads must be usable: every index it holds points at a state.
        const auto& c = *result.controller;
        const int n = static_cast<int>(c.states.size());
        if (c.defaultState < 0 || c.defaultState >= n) __builtin_trap();
        for (const auto& t : c.transitions)
            if (t.to < 0 || t.to >= n) __builtin_trap();
        for (const auto& s : c.states)
            if (s.exit >= n) __builtin_trap();
    }
    return 0;
}
