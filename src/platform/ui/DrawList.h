#pragma once
// What the UI toolkit hands the renderer each frame: primitives in window pixels (origin top
// left, y down), drawn in order (later on top). The toolkit lays out and animates; the renderer
// (or the null renderer, which ignores it) draws. Text layout (wrapping, alignment) is done by
// the renderer's font code inside the given rectangle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Texture;  // the renderer's texture (render/Texture.h)

struct UIRect {
    float x = 0, y = 0, w = 0, h = 0;  // window pixels, top left origin
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool operator==(const UIRect&) const = default;
};

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

struct DrawCommand {
    enum class Kind { Rect, Image, Text, PushClip, PopClip };
    Kind kind = Kind::Rect;
    UIRect rect;
    Vec4 color{1.0f};           // multiplies the image or text colour; alpha included
    float cornerRadius = 0.0f;  // rounded rectangles (buttons, panels)
    // Image: the whole texture unless uv is set (u0, v0, u1, v1).
    std::shared_ptr<Texture> texture;
    Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    // Text.
    std::string text;
    float fontSize = 16.0f;  // pixels
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    // Set by the list's maker to a value it never gives another list, each time it rebuilds
    // the list; 0: unknown. Equal revisions mean equal commands, so readers can skip comparing.
    std::uint64_t revision = 0;
    void Clear() { commands.clear(); }
    bool operator==(const DrawList& o) const { return commands == o.commands; }
};

}  // namespace platform
