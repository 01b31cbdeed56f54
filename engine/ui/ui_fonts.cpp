#include "engine/ui/ui_fonts.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"

#include <array>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct FaceRead {
    const char* name;
    std::optional<GlyphAtlas>* into;
    std::optional<GlyphAtlas> atlas;
    std::string error;
};

void Read(const std::filesystem::path& root, FaceRead& face) {
    face.atlas = GlyphAtlas::Load(root / "Fonts" / (std::string(face.name) + ".json"), face.error);
}

// Decoding the three pages is most of the boot's first frame, so where there are threads they
// are read side by side; only the reading runs off this thread, never the log.
void ReadAll(const std::filesystem::path& root, std::span<FaceRead> faces) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    for (FaceRead& face : faces) Read(root, face);
#else
    std::vector<std::thread> others;
    for (FaceRead& face : faces.subspan(1)) others.emplace_back([&root, &face] { Read(root, face); });
    Read(root, faces.front());
    for (std::thread& other : others) other.join();
#endif
}

}  // namespace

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
    std::array<FaceRead, 3> faces{{{"Title", &m_title, {}, {}}, {"Label", &m_label, {}, {}}, {"Emoji", &m_emoji, {}, {}}}};
    ReadAll(root, faces);
    for (FaceRead& face : faces) {
        if (!face.atlas)
            Log::Warning("The {0} glyphs are not baked ({1}); text falls back on the other atlases", face.name, face.error);
        *face.into = std::move(face.atlas);
    }
}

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
    if (m_reported.insert(code).second) {
        std::string shown;
        if (code >= 0x20 && code != utf8::kReplacement) shown = fmt::format(" \"{0}\"", utf8::Encode(code));
        Log::Warning("No baked glyph for U+{0:04X}{1}", static_cast<uint32_t>(code), shown);
    }
    return {};
}

}  // namespace engine
