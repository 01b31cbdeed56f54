/*
 * Turns marked-up text into runs of one style. ParseRichText scans for angle brackets, hands plain
 * stretches to Parser::Append and offers what lies between brackets to Parser::Apply, which either
 * changes the style in force or refuses the tag so that it is shown as text. Open colours and
 * sizes sit on stacks, bold and italic are depth counters, so closing a tag returns to the style
 * around it, and tags of different kinds may overlap. Spans and PlainText parse the text again on
 * each call.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    glm::vec4 color;
};

constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}},
    {"purple", {128.0f / 255.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
}};

std::string_view Unquote(std::string_view value) {
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
    value = Unquote(value);
    for (const NamedColor& named : kNamedColors)
        if (named.name == value) return named.color;
    // Names are matched exactly, case included; anything else must be '#' with six or eight
    // digits.
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    // Alpha starts at 1 and stays there when only six digits are given.
    glm::vec4 color(1.0f);
    // Seven characters give channels 0 to 2 and nine give 0 to 3: "#FF8000" becomes 1, 128/255, 0
    // with alpha 1.
    for (size_t channel = 0; channel * 2 + 1 < value.size(); ++channel) {
        unsigned byte = 0;
        const char* first = value.data() + 1 + channel * 2;
        const auto [end, fault] = std::from_chars(first, first + 2, byte, 16);
        // The end is checked as well, because from_chars accepts "1G" by stopping after the first
        // digit.
        if (fault != std::errc() || end != first + 2) return std::nullopt;
        color[static_cast<int>(channel)] = static_cast<float>(byte) / 255.0f;
    }
    return color;
}

std::optional<int> ParseSize(std::string_view value) {
    value = Unquote(value);
    int size = 0;
    const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be one positive number: "12px", "0" and a number too large for an int
    // are all refused.
    if (fault != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

class Parser {
public:
    Parser(const glm::vec4& baseColor, int baseFontSize) : m_baseColor(baseColor), m_baseFontSize(baseFontSize) {}

    // Applies a tag's effect; false when the tag is not markup and must be shown as text.
    bool Apply(std::string_view tag) {
        // A value that cannot be read pushes nothing, so the tag appears as text and a later
        // closing tag acts on the colour outside it, if there is one.
        if (tag.starts_with("color=")) return Push(m_colors, ParseColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Push(m_sizes, ParseSize(tag.substr(5)));
        if (tag == "/color") return Pop(m_colors);
        if (tag == "/size") return Pop(m_sizes);
        if (tag == "b") return Open(m_bold);
        if (tag == "i") return Open(m_italic);
        if (tag == "/b") return Close(m_bold);
        if (tag == "/i") return Close(m_italic);
        return false;
    }

    void Append(std::string_view text) {
        if (text.empty()) return;
        TextSpan style{{},
                       m_colors.empty() ? m_baseColor : m_colors.back(),
                       m_bold > 0,
                       m_italic > 0,
                       m_sizes.empty() ? m_baseFontSize : m_sizes.back()};
        // Text joins the last run when the style has not changed in the meantime: "a<b></b>b"
        // gives the single run "ab".
        if (m_spans.empty() || !SameStyle(m_spans.back(), style)) m_spans.push_back(std::move(style));
        m_spans.back().text += text;
    }

    std::vector<TextSpan> Take() { return std::move(m_spans); }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (!value) return false;
        stack.push_back(*value);
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    static bool Open(int& depth) {
        ++depth;
        return true;
    }
    static bool Close(int& depth) {
        // Refusing at 0 keeps the depth from going negative, which would swallow a later opening
        // tag.
        if (depth == 0) return false;
        --depth;
        return true;
    }
    static bool SameStyle(const TextSpan& a, const TextSpan& b) {
        // Colours are compared exactly; two ways of writing the same colour, such as "red" and
        // "#FF0000", yield equal values and join.
        return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.fontSize == b.fontSize;
    }

    glm::vec4 m_baseColor;
    int m_baseFontSize;
    std::vector<glm::vec4> m_colors;
    std::vector<int> m_sizes;
    int m_bold = 0;
    int m_italic = 0;
    std::vector<TextSpan> m_spans;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const glm::vec4& baseColor, int baseFontSize) {
    Parser parser(baseColor, baseFontSize);
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            parser.Append(text.substr(i));
            break;
        }
        parser.Append(text.substr(i, open - i));
        const size_t close = text.find('>', open + 1);
        // With no '>' left, no further tag can follow, so the rest is text.
        if (close == std::string_view::npos) {
            parser.Append(text.substr(open));
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        if (parser.Apply(tag)) {
            i = close + 1;
        } else {
            // Not markup: the '<' is text and scanning goes on after it.
            parser.Append(text.substr(open, 1));
            // Going on just after the '<' lets a real tag inside the refused stretch be found: in
            // "a < <b>c" the tag " <b" is refused, then "<b>" is applied to "c".
            i = open + 1;
        }
    }
    return parser.Take();
}

std::vector<TextSpan> RichText::Spans() const { return ParseRichText(GetText(), Color(), FontSize()); }

std::string RichText::PlainText() const {
    std::string plain;
    for (const TextSpan& span : Spans()) plain += span.text;
    return plain;
}

}  // namespace engine
