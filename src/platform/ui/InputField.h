#pragma once
// A one-line text entry. A click gives it the keyboard; typed text (SDL text input) is added,
// Backspace removes the last character, Enter or a press elsewhere ends the edit (onEndEdit),
// Escape ends it too. While it has the keyboard, keys do not steer the joystick or fire actions.
// textComponent shows the text (with a caret while editing); placeholder shows when it is empty.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/PointerHandler.h"

namespace platform {

class Input;
class Text;

class InputField : public ComponentOf<InputField, PointerHandler> {
  public:
    enum class ContentType { Standard, IntegerNumber };

    std::string text;
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
    ContentType contentType = ContentType::Standard;
    bool interactable = true;
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    InputField() = default;
    InputField(const InputField& other);
    ~InputField() override;

    bool focused() const { return focused_; }
    // Takes the keyboard (ending the edit of the field that had it).
    void Focus();
    // Gives the keyboard back and runs onEndEdit.
    void EndEdit();
    // The field that has the keyboard, or null.
    static InputField* Focused();
    // Applies this frame's typing (while focused).
    void HandleTyping(const Input& input);

    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;
    void LateUpdate() override;  // refreshes what the text and placeholder show
    void RemapReferences(const CloneMap& map) override;

  private:
    void Append(const std::string& utf8);
    void Changed();
    bool focused_ = false;
};

}  // namespace platform
