#pragma once
// FontFace: one font file opened with FreeType, with a HarfBuzz font over it for shaping.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <filesystem>
#include <memory>
#include <string>

class FontFace {
public:
    // Opens the file at a pixel size (outline fonts) or at its first bitmap strike (colour
    // emoji fonts); nullptr with the reason in `error`.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& path, int pixelSize, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face Face() const { return m_face; }
    hb_font_t* Shaper() const { return m_shaper; }
    bool HasCharacter(char32_t code) const { return FT_Get_Char_Index(m_face, code) != 0; }
    // The pixels per em the glyphs render at.
    int PixelSize() const { return m_face->size->metrics.y_ppem; }
    // From the baseline up and down (negative), in pixels.
    float Ascender() const { return static_cast<float>(m_face->size->metrics.ascender) / 64.0f; }
    float Descender() const { return static_cast<float>(m_face->size->metrics.descender) / 64.0f; }
    float LineHeight() const { return static_cast<float>(m_face->size->metrics.height) / 64.0f; }

private:
    FontFace() = default;

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    hb_font_t* m_shaper = nullptr;
};
