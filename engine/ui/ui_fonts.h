#pragma once
// UiFonts: the UI's glyph atlases baked at build time, read from the baked folder's Fonts/:
// Title.json (the title face), Label.json (the label face) and Emoji.json (the emoji inside
// texts). A character is drawn from its text's face, else the other face, else the emoji; one
// that none holds is logged once (text layout draws a box or leaves it out). A missing or broken
// atlas is one warning.

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text.h"

#include <filesystem>
#include <optional>
#include <unordered_set>
#include <vector>

namespace engine {

class UiFonts {
public:
    // Starts reading the folder's atlas pages ahead (see ReadBakedPagesAhead), so that they
    // decode while the window opens.
    static void ReadAhead(const std::filesystem::path& root);
    // Reads the atlases of the folder unless they are read already; an empty folder has none
    // and says nothing.
    void UseBakedRoot(const std::filesystem::path& root);
    // Changes each time other atlases are read, so that laid-out text knows it is stale.
    int Generation() const { return m_generation; }

    // The face's atlas, else the other face's; nullptr when neither was read.
    const GlyphAtlas* FaceAtlas(TextFace face) const;
    // Every atlas read.
    std::vector<const GlyphAtlas*> Atlases() const;

    struct Found {
        const GlyphAtlas* atlas = nullptr;  // nullptr: no atlas holds the character
        const Glyph* glyph = nullptr;
    };
    // Where the character is drawn from; a miss is logged the first time for each character.
    Found Find(TextFace face, char32_t code);

private:
    std::optional<GlyphAtlas> m_title;
    std::optional<GlyphAtlas> m_label;
    std::optional<GlyphAtlas> m_emoji;
    std::filesystem::path m_root;
    bool m_read = false;
    int m_generation = 0;
    std::unordered_set<char32_t> m_reported;
};

}  // namespace engine
