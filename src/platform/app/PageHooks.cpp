#include "platform/app/PageHooks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <nlohmann/json.hpp>
#include <string>

#include "platform/ui/DrawList.h"

namespace platform {
namespace {

std::function<const DrawList*()>& Source() {
    static std::function<const DrawList*()> source;
    return source;
}

}  // namespace

void SetPageUiSource(std::function<const DrawList*()> source) {
    Source() = std::move(source);
}

}  // namespace platform

#ifdef __EMSCRIPTEN__
// [{kind, x, y, w, h, color: [r, g, b, a], text}] in CSS pixels, in drawing order. Built only
// when asked, between two frames, so the list is the one the last picture showed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* football_drawn_ui() {
    static std::string text;
    nlohmann::json out = nlohmann::json::array();
    const platform::DrawList* list = platform::Source() ? platform::Source()() : nullptr;
    if (list) {
        for (const platform::DrawCommand& c : list->commands) {
            static const char* const kinds[] = {"rect", "image", "text", "push-clip", "pop-clip"};
            nlohmann::json item = {{"kind", kinds[static_cast<int>(c.kind)]},
                                   {"x", c.rect.x},
                                   {"y", c.rect.y},
                                   {"w", c.rect.w},
                                   {"h", c.rect.h},
                                   {"color", {c.color.r, c.color.g, c.color.b, c.color.a}}};
            if (c.kind == platform::DrawCommand::Kind::Text) item["text"] = c.text;
            out.push_back(std::move(item));
        }
    }
    text = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}
#endif
