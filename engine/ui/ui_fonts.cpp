/*
 * Loads up to three glyph atlases from a baked folder and finds which of them holds a character.
 * UseBakedRoot comes first, since before it both lookups find nothing. Another folder replaces all
 * three atlases at once, so pointers from FaceAtlas and Find last only until that change, and the
 * raised generation number signals it.
 */
#include "engine/ui/ui_fonts.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {

std::optional<GlyphAtlas> Read(const std::filesystem::path& root, const char* name) {
    std::string error;
    std::optional<GlyphAtlas> atlas = GlyphAtlas::Load(root / "Fonts" / (std::string(name) + ".json"), error);
    if (!atlas) Log::Warning("The {0} glyphs are not baked ({1}); text falls back on the other atlases", name, error);
    return atlas;
}

}  // namespace

void UiFonts::UseBakedRoot(const std::filesystem::path& root) {
    // m_read tells "nothing read yet" from "read with an empty path"; comparing paths alone would
    // skip a first call with an empty root.
    if (m_read && root == m_root) return;
    m_read = true;
    m_root = root;
    ++m_generation;
    m_reported.clear();
    m_title.reset();
    m_label.reset();
    m_emoji.reset();
    if (root.empty()) return;
    m_title = Read(root, "Title");
    m_label = Read(root, "Label");
    m_emoji = Read(root, "Emoji");
}

// The emoji atlas never stands in for a face here, though Find does search it.
const GlyphAtlas* UiFonts::FaceAtlas(TextFace face) const {
    const std::optional<GlyphAtlas>& own = face == TextFace::Title ? m_title : m_label;
    const std::optional<GlyphAtlas>& other = face == TextFace::Title ? m_label : m_title;
    return own ? &*own : other ? &*other : nullptr;
}

UiFonts::Found UiFonts::Find(TextFace face, char32_t code) {
    const std::optional<GlyphAtlas>* order[] = {face == TextFace::Title ? &m_title : &m_label,
                                                face == TextFace::Title ? &m_label : &m_title, &m_emoji};
    for (const std::optional<GlyphAtlas>* atlas : order)
        if (*atlas)
            if (const Glyph* glyph = (*atlas)->Find(code)) return {&**atlas, glyph};
    // insert reports true only for a code not yet in the set, which UseBakedRoot empties when the
    // folder changes.
    if (m_reported.insert(code).second) {
        std::string shown;
        if (code >= 0x20 && code != utf8::kReplacement) shown = fmt::format(" \"{0}\"", utf8::Encode(code));
        Log::Warning("No baked glyph for U+{0:04X}{1}; it is drawn as a box", static_cast<uint32_t>(code), shown);
    }
    return {};
}

}  // namespace engine
