/*
 * Builds a font in steps: library, face, size, then HarfBuzz font. Open fills a half-built object
 * that it owns from the start, so on failure the destructor releases whatever exists, in reverse
 * order because each part relies on the one before.
 */
#include "tools/baker/font_face.h"

#include <hb-ft.h>

#include <fmt/format.h>

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& path, int pixelSize, std::string& error) {
    std::unique_ptr<FontFace> font(new FontFace());
    if (FT_Init_FreeType(&font->m_library) != 0) {
        error = "FreeType does not start";
        return nullptr;
    }
    if (FT_New_Face(font->m_library, path.string().c_str(), 0, &font->m_face) != 0) {
        error = fmt::format("{0} is not a font FreeType can open", path.string());
        return nullptr;
    }
    const bool sized = FT_IS_SCALABLE(font->m_face) ? FT_Set_Pixel_Sizes(font->m_face, 0, static_cast<FT_UInt>(pixelSize)) == 0
                                                     : font->m_face->num_fixed_sizes > 0 && FT_Select_Size(font->m_face, 0) == 0;
    if (!sized) {
        error = fmt::format("{0} has no usable size", path.string());
        return nullptr;
    }
    // Created after the size is set, because HarfBuzz takes its scale from the face here.
    font->m_shaper = hb_ft_font_create_referenced(font->m_face);
    // Unhinted like the distance glyphs, so KerningPairs can compare shaped advances with
    // RenderDistanceGlyph's.
    hb_ft_font_set_load_flags(font->m_shaper, FT_LOAD_NO_HINTING | FT_LOAD_COLOR);
    return font;
}

FontFace::~FontFace() {
    if (m_shaper) hb_font_destroy(m_shaper);
    if (m_face) FT_Done_Face(m_face);
    if (m_library) FT_Done_FreeType(m_library);
}
