#pragma once
// RichText: a label whose text may carry markup: <color=#RRGGBB>, <color=#RRGGBBAA> or a
// colour name (<color=red>) closed by </color>, and <b>, <i>, <size=N> with their closing
// tags, nested. A tag it does not know, or a closing tag with nothing open, is shown as text.
// Outline and shadow come from Outline and Shadow components on the same object.

#include "engine/ui/text.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
    std::string text;
    glm::vec4 color;  // the label's colour where no colour tag applies
    bool bold = false;
    bool italic = false;
    int fontSize = 0;  // the label's font size where no size tag applies
};

class RichText : public Text {
public:
    // The text as drawn, in runs of one style; neighbouring runs differ in style.
    std::vector<TextSpan> Spans() const;
    // The text as drawn, without markup.
    std::string PlainText() const;
};

// Parses markup with the given base colour and font size.
std::vector<TextSpan> ParseRichText(std::string_view text, const glm::vec4& baseColor, int baseFontSize);

}  // namespace engine
