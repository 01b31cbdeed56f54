#pragma once
// Bakes a font's characters into a glyph atlas: PREFIX.png and PREFIX.json with the metrics
//   {"page":"Title.png","width":512,"height":512,"pixelSize":64,"distanceField":true,"spread":8,
//    "ascender":59.0,"descender":-16.0,"lineHeight":75.0,
//    "glyphs":[[code,x,y,width,height,left,top,advance],...],"kerning":[[first,second,amount],...]}
// in pixels at pixelSize; glyph rectangles in page pixels from the bottom left, `left` and `top`
// from the pen on the baseline to the picture's left and top edges.
// Outline fonts bake distance fields (white, the distance in alpha); colour fonts bake their
// pictures at their own strike size, and no kerning.

#include <filesystem>
#include <set>
#include <vector>

struct GlyphAtlasRequest {
    std::filesystem::path font;
    int pixelSize = 64;
    int spread = 8;  // FreeType's own default
    std::set<char32_t> characters;             // those the font lacks are skipped
    std::vector<std::filesystem::path> except;  // characters one of these fonts has are skipped
    std::filesystem::path outputPrefix;
};

// Returns the process exit status.
int BakeGlyphAtlas(const GlyphAtlasRequest& request);
