#include "platform/ui/UIFactory.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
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
    o->GetComponent<Image>()->cornerRadius = size.y * 0.5f;
    SceneObject* fill = CreateStretched(o, "Fill");
    fill->AddComponent<Image>()->color = {0.2f, 0.7f, 0.3f, 1.0f};
    fill->GetComponent<Image>()->raycastTarget = false;
    SceneObject* handle =
        CreateRect(o, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {size.y * 1.4f, size.y * 1.4f});
    Image* hi = handle->AddComponent<Image>();
    hi->cornerRadius = size.y * 0.7f;
    hi->raycastTarget = false;
    Slider* s = o->AddComponent<Slider>();
    s->fillRect = fill->GetComponent<RectTransform>();
    s->handleRect = handle->GetComponent<RectTransform>();
    s->SetValueWithoutNotify(0.0f);
    return s;
}

}  // namespace platform::ui
