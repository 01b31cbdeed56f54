#pragma once
// GlyphAtlas: a face's glyphs baked at build time, read back from its layout (see the baker):
// each character's rectangle of the page and its metrics at the baked pixel size, kerning
// pairs, and whether the page holds distance fields (outline faces) or colour pictures (emoji).

#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

struct Glyph {
    RectInt pageRect;       // page pixels from the bottom left; empty for a space
    glm::vec2 bearing;      // from the pen on the baseline to the picture's left and top edges
    float advance = 0.0f;  // pen movement
};

class GlyphAtlas {
public:
    // The atlas of a layout file and its page; nothing, with the fault in `error`, when either
    // is missing or broken.
    static std::optional<GlyphAtlas> Load(const std::filesystem::path& layoutPath, std::string& error);

    // The glyph of a character, or nullptr.
    const Glyph* Find(char32_t code) const;
    // The pen's extra movement between the two characters (negative: closer).
    float Kerning(char32_t first, char32_t second) const;

    const std::shared_ptr<const Texture2D>& Page() const { return m_page; }
    // Every metric is in pixels at this size: one em.
    float PixelSize() const { return m_pixelSize; }
    bool DistanceField() const { return m_distanceField; }
    // Distance-field pages: the pixels from the outline to the field's ends (0 and 1).
    float Spread() const { return m_spread; }
    float Ascender() const { return m_ascender; }
    float Descender() const { return m_descender; }  // negative: below the baseline
    float LineHeight() const { return m_lineHeight; }

private:
    GlyphAtlas() = default;

    std::shared_ptr<const Texture2D> m_page;
    float m_pixelSize = 1.0f;
    bool m_distanceField = false;
    float m_spread = 0.0f;
    float m_ascender = 0.0f;
    float m_descender = 0.0f;
    float m_lineHeight = 0.0f;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<uint64_t, float> m_kerning;
};

}  // namespace engine
