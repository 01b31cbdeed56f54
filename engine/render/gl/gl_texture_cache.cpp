/*
 * Turns pictures into GL textures on demand, keyed by channel layout and picture address. Get
 * normally uploads the whole picture with its smaller levels and drops the pixels; while the rest
 * is put off, it uploads just the sampled rectangle and queues the entry, which FillLevels
 * completes later. Entries hold their picture weakly, so the cache keeps none alive, and
 * ReleaseUnused deletes the textures of those that are gone. Binding goes through the shared
 * GlState, so its record of the bound texture stays right.
 */
#include "engine/render/gl/gl_texture_cache.h"

#include "engine/render/mip_levels.h"

#include <utility>

namespace engine {

namespace {

// Compares ownership rather than addresses, which also works once the weak side has expired: the
// entry's weak pointer keeps its control block from being reused, so a new picture at the same
// address is told apart.
bool SameOwner(const std::weak_ptr<const Texture2D>& a, const std::shared_ptr<const Texture2D>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// The texels of one level inside `part` (rows go bottom row first, as the picture keeps them:
// v = 0 is its first row), as the texture takes them.
void UploadLevel(GLint level, MipSize size, std::span<const Color32> pixels, const RectInt& part,
                 GlTextureCache::Channels channels) {
    // One row of the part: in a picture 8 wide, a part at x 2 reads its row 3 from texel 3 * 8 + 2
    // = 26.
    const auto row = [&](int y) { return pixels.subspan(static_cast<size_t>(y) * size.width + part.x, part.width); };
    if (channels == GlTextureCache::Channels::Rgba) {
        // Full-width rows lie one after another in memory, so they upload without a copy. A part
        // inside the picture then starts at x 0.
        if (part.width == size.width) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            row(part.y).data());
            return;
        }
        std::vector<Color32> texels;
        texels.reserve(static_cast<size_t>(part.width) * part.height);
        for (int y = part.y; y < part.y + part.height; ++y) texels.insert(texels.end(), row(y).begin(), row(y).end());
        glTexSubImage2D(GL_TEXTURE_2D, level, part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels.data());
        return;
    }
    // The single-channel texture holds alpha in its red channel, so a shader must read it from
    // there.
    std::vector<uint8_t> alpha;
    alpha.reserve(static_cast<size_t>(part.width) * part.height);
    for (int y = part.y; y < part.y + part.height; ++y)
        for (const Color32 texel : row(y)) alpha.push_back(texel.a);
    glTexSubImage2D(GL_TEXTURE_2D, level, part.x, part.y, part.width, part.height, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
}

RectInt Whole(const Texture2D& picture) { return {0, 0, picture.Width(), picture.Height()}; }

bool Holds(const RectInt& outer, const RectInt& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

// Expects a fresh texture name, as storage made by glTexStorage2D cannot be resized or made again.
// Leaves the texture bound, which the constructor's upload relies on.
void GlTextureCache::MakeRoom(GLuint texture, const Texture2D& picture, Channels channels) {
    m_state.BindTexture(texture);
    GLsizei levels = 0;
    for (MipSize next{picture.Width(), picture.Height()}; next.width > 0; next = NextMipSize(next)) ++levels;
    // Every level's room at once: levels given one by one are gathered into one texture later,
    // a second copy of them all.
    glTexStorage2D(GL_TEXTURE_2D, levels, channels == Channels::Rgba ? GL_RGBA8 : GL_R8, picture.Width(), picture.Height());
    // Limits sampling to level 0 until UploadSmaller has filled the others, which have room but no
    // content yet.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTextureCache::UploadPart(Entry& entry, const Texture2D& picture, Channels channels, const RectInt& part) {
    // Skips only what a single earlier part holds completely; a part covered by two earlier ones
    // together is uploaded again.
    for (const RectInt& uploaded : entry.parts)
        if (Holds(uploaded, part)) return;
    m_state.BindTexture(entry.texture);
    // Rows are packed tightly. With GL's default alignment of 4, a row of 5 alpha bytes would be
    // read as 8 and the following rows would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadLevel(0, {picture.Width(), picture.Height()}, picture.Pixels32(), part, channels);
    entry.parts.push_back(part);
}

void GlTextureCache::UploadSmaller(GLuint texture, const Texture2D& picture, Channels channels) {
    m_state.BindTexture(texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    MipSize size{picture.Width(), picture.Height()};
    std::span<const Color32> pixels = picture.Pixels32();
    // Two buffers take turns: HalvePicture reads from one through pixels while it writes the
    // other, and the swap makes the result the next source.
    std::vector<Color32> level, nextLevel;
    GLint number = 0;
    for (MipSize next = NextMipSize(size); next.width > 0; size = next, next = NextMipSize(next)) {
        HalvePicture(pixels, size, nextLevel);
        std::swap(level, nextLevel);
        pixels = level;
        UploadLevel(++number, next, pixels, {0, 0, next.width, next.height}, channels);
    }
    // Opens the smaller levels to sampling only now that each has its texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, number);
}

// The one-texel white texture stands in for a missing or zero-width picture. Creating it binds
// through state, so the GlState must be constructed first.
GlTextureCache::GlTextureCache(GlState& state) : m_state(state) {
    Texture2D white(1, 1);
    white.SetPixel(0, 0, glm::vec4(1.0f));
    glGenTextures(1, &m_white);
    MakeRoom(m_white, white, Channels::Rgba);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadLevel(0, {1, 1}, white.Pixels32(), Whole(white), Channels::Rgba);
}

GlTextureCache::~GlTextureCache() {
    for (auto& textures : m_textures)
        for (auto& [picture, entry] : textures) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &m_white);
}

// Returns a texture name without promising that it is bound: a finished entry is returned with no
// GL call. The sampled rectangle counts only while the rest is put off.
GLuint GlTextureCache::Get(const std::shared_ptr<const Texture2D>& picture, Channels channels,
                           std::optional<RectInt> sampled) {
    if (!picture || picture->Width() == 0) return m_white;
    Entry& entry = m_textures[channels][picture.get()];
    const RectInt part = m_restLater && sampled ? *sampled : Whole(*picture);
    if (entry.texture && SameOwner(entry.picture, picture)) {
        // A part not uploaded yet may be asked for while the entry waits, so each call adds what
        // it lacks.
        if (entry.restPending) UploadPart(entry, *picture, channels, part);
        return entry.texture;
    }
    // New, or a freed picture's address taken by another one: a texture's room is made once,
    // so the old one goes (unbound first: its name may come back at once).
    if (entry.texture) {
        m_state.BindTexture(0);
        glDeleteTextures(1, &entry.texture);
    }
    glGenTextures(1, &entry.texture);
    entry.picture = picture;
    // These parts describe the previous picture at this address; left in, they would make
    // UploadPart skip texels the new texture lacks.
    entry.parts.clear();
    MakeRoom(entry.texture, *picture, channels);
    UploadPart(entry, *picture, channels, part);
    entry.restPending = m_restLater;
    if (entry.restPending) {
        m_restPending.push_back({picture.get(), channels});
        return entry.texture;
    }
    // With the whole picture uploaded and nothing pending, the list is no longer consulted.
    entry.parts.clear();
    UploadSmaller(entry.texture, *picture, channels);
    // The driver keeps its own copy; a picture from a file reads it again should it be needed.
    picture->DropPixels();
    return entry.texture;
}

// Deletes without unbinding, so it relies on RenderFrame calling GlState::Reset just before: a
// recycled name then cannot match the remembered one and be left unbound.
void GlTextureCache::ReleaseUnused() {
    for (auto& textures : m_textures)
        for (auto it = textures.begin(); it != textures.end();) {
            if (!it->second.picture.expired()) {
                ++it;
                continue;
            }
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = textures.erase(it);
        }
}

void GlTextureCache::FillLevels() {
    for (const auto [key, channels] : m_restPending) {
        const auto found = m_textures[channels].find(key);
        // The queue holds bare addresses, so an entry may have been released since. One queued
        // twice, after its address was reused, is done the first time and skipped the second.
        if (found == m_textures[channels].end() || !found->second.restPending) continue;
        Entry& entry = found->second;
        entry.restPending = false;
        // A picture let go before its rest came needs none.
        if (const std::shared_ptr<const Texture2D> picture = entry.picture.lock()) {
            // Uploads level 0 in full, even over parts already sent, unless one of them was the
            // whole picture.
            UploadPart(entry, *picture, channels, Whole(*picture));
            UploadSmaller(entry.texture, *picture, channels);
            picture->DropPixels();
        }
        entry.parts.clear();
    }
    m_restPending.clear();
}

}  // namespace engine
