/*
 * Keeps a field's text within its character limit and mirrors it into the label and the
 * placeholder. Typing, erasing and both setters go through Change, which cuts, compares, stores,
 * refreshes and then notifies, so listeners find the field already up to date. Text is UTF-8: a
 * character is counted at its first byte, and its continuation bytes stay with it.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/text.h"

namespace engine {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the first `count` characters of UTF-8 text.
size_t PrefixBytes(std::string_view text, int count) {
    // Stops at the first byte of the character after the last one kept: "aéb" with a count of 2
    // gives 3 bytes, since é takes two.
    size_t i = 0;
    for (int seen = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        if (seen++ == count) break;
    }
    return i;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (const char c : text)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

}  // namespace

void InputField::SetText(std::string text) { Change(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Change(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    // Setting the same text again applies the new limit, and listeners run only if something was
    // cut.
    SetText(m_text);
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_placeholder = placeholder;
    Refresh();
}

void InputField::Change(std::string text, bool notify) {
    if (m_characterLimit > 0) text.resize(PrefixBytes(text, m_characterLimit));
    if (text == m_text) return;
    m_text = std::move(text);
    Refresh();
    if (notify) m_onValueChanged.Invoke(m_text);
}

void InputField::Refresh() {
    if (Text* label = m_textComponent.Get()) label->SetText(m_text);
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (IsActiveAndEnabled() && IsInteractable()) m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the listeners run, so a listener that deactivates the field again does not
    // report a second end.
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

void InputField::Type(std::string_view characters) {
    size_t i = 0;
    // Focus is tested again for each character, because a line break or a listener may end the
    // edit; the characters left over are then dropped.
    while (m_focused && i < characters.size()) {
        size_t next = i + 1;
        while (next < characters.size() && IsContinuationByte(characters[next])) ++next;
        const std::string_view character = characters.substr(i, next - i);
        i = next;
        if (character == "\n" || character == "\r") {
            DeactivateInputField();
        } else if (m_characterLimit == 0 || CharacterCount(m_text) < m_characterLimit) {
            Change(m_text + std::string(character), true);
        }
    }
}

void InputField::Backspace() {
    if (!m_focused || m_text.empty()) return;
    // Walks back to the character's first byte so that a multi-byte character is removed whole.
    size_t last = m_text.size() - 1;
    while (last > 0 && IsContinuationByte(m_text[last])) --last;
    Change(m_text.substr(0, last), true);
}

}  // namespace engine
