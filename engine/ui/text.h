#pragma once
// Text: a label drawing a string in its rectangle, with a face, a font size (canvas units per
// em), its colour and an alignment inside the rectangle. Lines wrap to the rectangle's width
// and break at each '\n'. Digits are tabular (all as wide as the widest), so changing numbers
// do not jitter.

#include "engine/ui/graphic.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The UI's two faces: a rounded bold one for titles and numbers, a plain one for small labels.
enum class TextFace { Title, Label };

class Text : public Graphic {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    TextFace Face() const { return m_face; }
    void SetFace(TextFace face) { m_face = face; }
    // Long lines break at spaces to fit the width (a word wider than it anywhere); off, a line
    // ends only at '\n' and may run past the rectangle.
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool wrap) { m_wrap = wrap; }
    // For text a player typed (a name): a character no atlas holds is left out instead of drawn
    // as a box, and a text with nothing left to draw shows the fallback instead. The text itself
    // is kept as it is. Empty, as for the game's own text: such characters draw as boxes.
    const std::string& Fallback() const { return m_fallback; }
    void SetFallback(std::string fallback) { m_fallback = std::move(fallback); }

private:
    std::string m_text;
    std::string m_fallback;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    TextFace m_face = TextFace::Title;
    bool m_wrap = true;
};

}  // namespace engine
