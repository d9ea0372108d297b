/*
 * Assembles small object trees for common UI controls out of a rectangle, images, texts and a
 * behaviour component. The larger builders start from CreateRect or CreateImage, add child
 * objects, switch off press targets on the decorative parts and finally hand the component
 * pointers to its children. Sizes of details such as corners, fonts and handles are derived from
 * the control's own size, so a control keeps its proportions at different sizes.
 */
#include "platform/ui/UIFactory.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform::ui {

SceneObject* CreateCanvas(Scene& scene, const std::string& name, Vec2 referenceResolution) {
    SceneObject* o = scene.CreateObject(name);
    o->AddComponent<Canvas>()->referenceResolution = referenceResolution;
    return o;
}

SceneObject* CreateRect(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                        Vec2 size) {
    SceneObject* o = parent->CreateChild(name);
    // The anchor is also the pivot: kTopRight with position {-20, -20} puts the top right corner
    // 20 units inside the parent's top right corner.
    o->AddComponent<RectTransform>()->Place(anchor, position, size);
    return o;
}

SceneObject* CreateStretched(SceneObject* parent, const std::string& name) {
    SceneObject* o = parent->CreateChild(name);
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

SceneObject* CreateImage(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                         Vec2 size, Vec4 color) {
    SceneObject* o = CreateRect(parent, name, anchor, position, size);
    o->AddComponent<Image>()->color = color;
    return o;
}

SceneObject* CreateText(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                        Vec2 size, const std::string& text, float fontSize) {
    SceneObject* o = CreateRect(parent, name, anchor, position, size);
    // Settings not passed in keep the defaults of Text: centred, wrapped and not a press target.
    Text* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return o;
}

Button* CreateButton(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size, const std::string& label, Vec4 color) {
    SceneObject* o = CreateImage(parent, name, anchor, position, size, color);
    o->GetComponent<Image>()->cornerRadius = size.y * 0.2f;
    Button* b = o->AddComponent<Button>();
    // The label is a child, so it moves and scales with the button. Text is not a press target by
    // default, so presses land on the button's own object.
    SceneObject* l = CreateStretched(o, "Label");
    Text* t = l->AddComponent<Text>();
    t->text = label;
    t->fontSize = size.y * 0.45f;
    t->bold = true;
    return b;
}

Slider* CreateSlider(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size) {
    SceneObject* o = CreateImage(parent, name, anchor, position, size, {0.15f, 0.15f, 0.15f, 0.8f});
    // A radius of half the height rounds the ends into semicircles.
    o->GetComponent<Image>()->cornerRadius = size.y * 0.5f;
    // The fill has no size of its own beyond its anchors, so the anchors set by Slider decide its
    // extent: at value 0.25 it covers a quarter of the bar.
    SceneObject* fill = CreateStretched(o, "Fill");
    fill->AddComponent<Image>()->color = {0.2f, 0.7f, 0.3f, 1.0f};
    fill->GetComponent<Image>()->raycastTarget = false;
    // At 1.4 times the bar's height the handle sticks out by 0.2 of that height above and below.
    SceneObject* handle =
        CreateRect(o, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {size.y * 1.4f, size.y * 1.4f});
    // Centred on the end of the fill, not hanging one radius past it.
    handle->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Image* hi = handle->AddComponent<Image>();
    hi->cornerRadius = size.y * 0.7f;
    // Neither fill nor handle is a press target, so presses are measured against the slider's own
    // rectangle. The parts of the handle outside it take none.
    hi->raycastTarget = false;
    Slider* s = o->AddComponent<Slider>();
    s->fillRect = fill->GetComponent<RectTransform>();
    s->handleRect = handle->GetComponent<RectTransform>();
    // Refreshes the visuals now that both references are set. The stretched fill would otherwise
    // still span the whole bar while the value is 0.
    s->SetValueWithoutNotify(0.0f);
    return s;
}

InputField* CreateInputField(SceneObject* parent, const std::string& name, Vec2 anchor,
                             Vec2 position, Vec2 size, const std::string& placeholder) {
    SceneObject* o = CreateImage(parent, name, anchor, position, size, Vec4(1.0f));
    o->GetComponent<Image>()->cornerRadius = size.y * 0.15f;
    InputField* field = o->AddComponent<InputField>();
    SceneObject* textObject = CreateStretched(o, "Text");
    // Replaces the full stretch with side margins of a fifth of the height, 10 units for a field
    // 50 high.
    textObject->GetComponent<RectTransform>()->Stretch(size.y * 0.2f, 0, size.y * 0.2f, 0);
    Text* t = textObject->AddComponent<Text>();
    t->fontSize = size.y * 0.5f;
    t->color = {0.1f, 0.1f, 0.1f, 1.0f};
    t->alignment = TextAlign::Left;
    t->wrap = false;
    SceneObject* holder = CreateStretched(o, "Placeholder");
    // Same margins and font size as the text, so the hint sits where the typed text will appear.
    holder->GetComponent<RectTransform>()->Stretch(size.y * 0.2f, 0, size.y * 0.2f, 0);
    Text* p = holder->AddComponent<Text>();
    p->text = placeholder;
    p->fontSize = size.y * 0.5f;
    p->color = {0.5f, 0.5f, 0.5f, 1.0f};
    p->alignment = TextAlign::Left;
    p->wrap = false;
    field->textComponent = t;
    field->placeholder = p;
    return field;
}

VirtualJoystick* CreateJoystick(SceneObject* parent, const std::string& name, Vec2 anchor,
                                Vec2 position, Vec2 areaSize, float baseDiameter) {
    // The press area has no image of its own, so it can be larger than the drawn base without
    // being visible.
    SceneObject* area = CreateRect(parent, name, anchor, position, areaSize);
    SceneObject* base = CreateImage(area, "Base", kCentre, {0.0f, 0.0f},
                                    {baseDiameter, baseDiameter}, {1.0f, 1.0f, 1.0f, 0.25f});
    Image* baseImage = base->GetComponent<Image>();
    // Half the diameter as corner radius turns the square into a circle.
    baseImage->cornerRadius = baseDiameter * 0.5f;
    baseImage->raycastTarget = false;
    const float knobDiameter = baseDiameter * 0.42f;
    // The knob is a child of the base, so moving the base carries the knob along.
    SceneObject* knob = CreateImage(base, "Knob", kCentre, {0.0f, 0.0f},
                                    {knobDiameter, knobDiameter}, {1.0f, 1.0f, 1.0f, 0.8f});
    Image* knobImage = knob->GetComponent<Image>();
    knobImage->cornerRadius = knobDiameter * 0.5f;
    knobImage->raycastTarget = false;
    VirtualJoystick* stick = area->AddComponent<VirtualJoystick>();
    stick->background = base->GetComponent<RectTransform>();
    stick->handle = knob->GetComponent<RectTransform>();
    // The distance from the centre at which the knob's edge meets the base's edge: a base of 260
    // has a knob of 109.2 and a range of 75.4.
    stick->handleRange = (baseDiameter - knobDiameter) * 0.5f;
    return stick;
}

}  // namespace platform::ui
