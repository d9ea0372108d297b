#pragma once
// Shorthands for authoring UI in code (scene builders, tests). Each returns the new object with
// its RectTransform placed; positions and sizes are canvas units (y up), anchors 0..1 from the
// parent's bottom left.

#include <string>

#include "platform/core/Math.h"

namespace platform {

class Scene;
class SceneObject;
class Button;
class InputField;
class Slider;
class VirtualJoystick;

namespace ui {

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};

// A root object with a Canvas for this reference resolution.
SceneObject* CreateCanvas(Scene& scene, const std::string& name,
                          Vec2 referenceResolution = {1920.0f, 1080.0f});
// A child with a RectTransform anchored (and pivoted) at one point of the parent.
SceneObject* CreateRect(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                        Vec2 size);
// A child filling its parent.
SceneObject* CreateStretched(SceneObject* parent, const std::string& name);
// A coloured rectangle.
SceneObject* CreateImage(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                         Vec2 size, Vec4 color);
// A label.
SceneObject* CreateText(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                        Vec2 size, const std::string& text, float fontSize);
// A rounded button with a centred label child named "Label".
Button* CreateButton(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size, const std::string& label, Vec4 color = {0.1f, 0.45f, 0.2f, 1.0f});
// A horizontal slider with a background, a fill and a handle.
Slider* CreateSlider(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size);

// A text field with a white box, a text child and a grey placeholder child.
InputField* CreateInputField(SceneObject* parent, const std::string& name, Vec2 anchor,
                             Vec2 position, Vec2 size, const std::string& placeholder);
// An on-screen joystick: its press area of the given size, with a translucent base and a knob
// centred in it.
VirtualJoystick* CreateJoystick(SceneObject* parent, const std::string& name, Vec2 anchor,
                                Vec2 position, Vec2 areaSize, float baseDiameter = 260.0f);

}  // namespace ui
}  // namespace platform
