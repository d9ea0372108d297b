/*
 * Holds UTF-8 text that the player edits while the field has focus. Focus is shared through
 * g_focused, so focusing one field ends editing in another, and the engine's input is told when
 * text focus starts and ends. Releasing the pointer over a field focuses it, HandleTyping applies
 * typed text and keys, and LateUpdate copies the result to the visible text and placeholder.
 */
#include "platform/ui/InputField.h"

#include <SDL_keycode.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx; skipping them counts
// characters, not bytes.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

int CharacterCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

constexpr double kCaretBlinkSeconds = 0.5;
InputField* g_focused = nullptr;
}  // namespace

// Focus is left out, because g_focused still points at the original.
InputField::InputField(const InputField& other)
    : ComponentOf<InputField, PointerHandler>(other),
      text(other.text),
      characterLimit(other.characterLimit),
      contentType(other.contentType),
      interactable(other.interactable),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit) {}

InputField::~InputField() {
    if (g_focused == this) g_focused = nullptr;
}

InputField* InputField::Focused() {
    return g_focused;
}

void InputField::Focus() {
    if (!interactable || focused_ || !IsActiveAndEnabled()) return;
    // The old field ends first, so its onEndEdit runs before this one takes over.
    if (g_focused) g_focused->EndEdit();
    g_focused = this;
    focused_ = true;
    engine().input().SetTextFocus(true);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the callbacks, so one that disables this field does not end the edit twice,
    // and one that focuses another field is not undone here.
    focused_ = false;
    if (g_focused == this) g_focused = nullptr;
    if (Engine::HasCurrent()) Engine::Current().input().SetTextFocus(g_focused != nullptr);
    const auto copy = onEndEdit;
    for (const auto& f : copy)
        if (f) f(text);
}

void InputField::HandleTyping(const Input& input) {
    if (!focused_) return;
    if (!input.text().empty()) Append(input.text());
    if (input.KeyDown(SDLK_BACKSPACE) && !text.empty()) {
        // Steps back to the last character's first byte: for "aé", 3 bytes, cut goes from 2 to 1
        // and "a" remains.
        std::size_t cut = text.size() - 1;
        while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
        text.erase(cut);
        Changed();
    }
    if (input.KeyDown(SDLK_RETURN) || input.KeyDown(SDLK_KP_ENTER) || input.KeyDown(SDLK_ESCAPE))
        EndEdit();
}

void InputField::Append(const std::string& utf8) {
    bool changed = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = 1;
        while (i + len < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + len])))
            ++len;
        const std::string ch = utf8.substr(i, len);
        i += len;
        // A limit of 0 or less means none. Characters already added from this input stay.
        if (characterLimit > 0 && CharacterCount(text) >= characterLimit) break;
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
            // A minus is accepted only into an empty text, so "-5" passes and "5-" becomes "5".
            const bool sign = ch == "-" && text.empty();
            if (!digit && !sign) continue;
        }
        text += ch;
        changed = true;
    }
    if (changed) Changed();
}

void InputField::Changed() {
    const auto copy = onValueChanged;
    for (const auto& f : copy)
        if (f) f(text);
}

void InputField::OnPointerUp(const PointerEvent& e) {
    if (e.inside) Focus();
}

void InputField::OnDisable() {
    EndEdit();
}

void InputField::LateUpdate() {
    if (textComponent) {
        const double t = engine().time().realTime;
        // The caret shows for the first half of each second: at 3.2 s it is visible, at 3.7 s it
        // is not.
        const bool caret = focused_ && std::fmod(t, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
        textComponent->text = caret ? text + "|" : text;
    }
    if (placeholder && placeholder->object()) {
        const bool show = text.empty() && !focused_;
        if (placeholder->object()->activeSelf() != show) placeholder->object()->SetActive(show);
    }
}

void InputField::RemapReferences(const CloneMap& map) {
    map.Remap(textComponent);
    map.Remap(placeholder);
}

}  // namespace platform
