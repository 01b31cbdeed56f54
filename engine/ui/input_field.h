#pragma once
// InputField: a one-line text entry. A click focuses it; typing (through Type and Backspace,
// the scripted keyboard) changes its text while it is focused; a line break, the Return key or
// a press anywhere else ends the edit. The character limit counts Unicode characters
// (0: no limit).

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

#include <string>
#include <string_view>

namespace engine {

class InputField : public Selectable {
public:
    const std::string& GetText() const { return m_text; }
    // Cut to the character limit; the value-changed listeners run when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    int CharacterLimit() const { return m_characterLimit; }
    // Cuts the present text to the new limit.
    void SetCharacterLimit(int limit);

    // The label that shows the text, and the graphic shown instead while the text is empty.
    Text* TextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    // With the new text after every change.
    UIEvent<const std::string&>& OnValueChanged() { return m_onValueChanged; }
    // With the text when an edit ends.
    UIEvent<const std::string&>& OnEndEdit() { return m_onEndEdit; }

    bool IsFocused() const { return m_focused; }
    // Focuses the field while it is active, enabled and interactable.
    void ActivateInputField();
    // Ends the edit of a focused field.
    void DeactivateInputField();

    // Types the characters one by one as keys would: each that fits the limit is appended and
    // reported; a line break ends the edit. Ignored while the field is not focused.
    void Type(std::string_view characters);
    // Removes the last character of a focused field.
    void Backspace();

    void OnPointerClick() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void Awake() override { Refresh(); }
    void OnDisable() override { DeactivateInputField(); }

private:
    void Change(std::string text, bool notify);
    void Refresh();

    std::string m_text;
    int m_characterLimit = 0;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    UIEvent<const std::string&> m_onValueChanged;
    UIEvent<const std::string&> m_onEndEdit;
    bool m_focused = false;
};

}  // namespace engine
