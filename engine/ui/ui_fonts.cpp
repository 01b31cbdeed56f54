#include "engine/ui/ui_fonts.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/baked_page.h"

#include <array>
#include <string>

namespace engine {

namespace {

constexpr std::array<const char*, 3> kFaces{"Title", "Label", "Emoji"};

std::filesystem::path LayoutOf(const std::filesystem::path& root, const char* face) {
    return root / "Fonts" / (std::string(face) + ".json");
}

}  // namespace

void UiFonts::ReadAhead(const std::filesystem::path& root) {
    if (root.empty()) return;
    // The first frame takes them all, read on two threads beside the one that opens the window:
    // a third would take that one's core on a small processor and open the window later.
    ReadBakedPagesAhead({LayoutOf(root, "Title")});
    ReadBakedPagesAhead({LayoutOf(root, "Emoji"), LayoutOf(root, "Label")});
}

void UiFonts::UseBakedRoot(const std::filesystem::path& root) {
    if (m_read && root == m_root) return;
    m_read = true;
    m_root = root;
    ++m_generation;
    m_reported.clear();
    m_title.reset();
    m_label.reset();
    m_emoji.reset();
    if (root.empty()) return;
    ReadAhead(root);
    const std::array<std::optional<GlyphAtlas>*, kFaces.size()> atlases{&m_title, &m_label, &m_emoji};
    for (size_t i = 0; i < kFaces.size(); ++i) {
        std::string error;
        *atlases[i] = GlyphAtlas::Load(LayoutOf(root, kFaces[i]), error);
        if (!*atlases[i])
            Log::Warning("The {0} glyphs are not baked ({1}); text falls back on the other atlases", kFaces[i], error);
    }
}

// The emoji atlas never stands in for a face here, though Find does search it.
const GlyphAtlas* UiFonts::FaceAtlas(TextFace face) const {
    const std::optional<GlyphAtlas>& own = face == TextFace::Title ? m_title : m_label;
    const std::optional<GlyphAtlas>& other = face == TextFace::Title ? m_label : m_title;
    return own ? &*own : other ? &*other : nullptr;
}

std::vector<const GlyphAtlas*> UiFonts::Atlases() const {
    std::vector<const GlyphAtlas*> read;
    for (const std::optional<GlyphAtlas>* atlas : {&m_title, &m_label, &m_emoji})
        if (*atlas) read.push_back(&**atlas);
    return read;
}

UiFonts::Found UiFonts::Find(TextFace face, char32_t code) {
    const std::optional<GlyphAtlas>* order[] = {face == TextFace::Title ? &m_title : &m_label,
                                                face == TextFace::Title ? &m_label : &m_title, &m_emoji};
    for (const std::optional<GlyphAtlas>* atlas : order)
        if (*atlas)
            if (const Glyph* glyph = (*atlas)->Find(code)) return {&**atlas, glyph};
    if (m_reported.insert(code).second) {
        std::string shown;
        if (code >= 0x20 && code != utf8::kReplacement) shown = fmt::format(" \"{0}\"", utf8::Encode(code));
        Log::Warning("No baked glyph for U+{0:04X}{1}", static_cast<uint32_t>(code), shown);
    }
    return {};
}

}  // namespace engine
