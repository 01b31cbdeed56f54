#include "engine/render/gl/gl_texture_cache.h"

#include "engine/render/mip_levels.h"

#include <utility>

namespace engine {

namespace {

bool SameOwner(const std::weak_ptr<const Texture2D>& a, const std::shared_ptr<const Texture2D>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// One level's pixels as the texture takes them.

void UploadLevel(GLint level, int width, int height, std::span<const Color32> pixels, GlTextureCache::Channels channels) {
    // Rows go bottom row first, as the picture keeps them: v = 0 is its first row.
    if (channels == GlTextureCache::Channels::Rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    std::vector<uint8_t> alpha(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) alpha[i] = pixels[i].a;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
}

}  // namespace

bool GlTextureCache::UploadLargest(GLuint texture, const Texture2D& picture, Channels channels) {
    m_state.BindTexture(texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const MipSize size{picture.Width(), picture.Height()};
    GLsizei levels = 0;
    for (MipSize next = size; next.width > 0; next = NextMipSize(next)) ++levels;
    // Every level's room at once: levels given one by one are gathered into one texture later,
    // a second copy of them all.
    glTexStorage2D(GL_TEXTURE_2D, levels, channels == Channels::Rgba ? GL_RGBA8 : GL_R8, size.width, size.height);
    UploadLevel(0, size.width, size.height, picture.Pixels32(), channels);
    // Until the smaller levels are there, only the largest is sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return levels > 1;
}

void GlTextureCache::UploadSmaller(GLuint texture, const Texture2D& picture, Channels channels) {
    m_state.BindTexture(texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    MipSize size{picture.Width(), picture.Height()};
    std::span<const Color32> pixels = picture.Pixels32();
    std::vector<Color32> level, nextLevel;
    GLint number = 0;
    for (MipSize next = NextMipSize(size); next.width > 0; size = next, next = NextMipSize(next)) {
        HalvePicture(pixels, size, nextLevel);
        std::swap(level, nextLevel);
        pixels = level;
        UploadLevel(++number, next.width, next.height, pixels, channels);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, number);
}

GlTextureCache::GlTextureCache(GlState& state) : m_state(state) {
    Texture2D white(1, 1);
    white.SetPixel(0, 0, glm::vec4(1.0f));
    glGenTextures(1, &m_white);
    UploadLargest(m_white, white, Channels::Rgba);
}

GlTextureCache::~GlTextureCache() {
    for (auto& textures : m_textures)
        for (auto& [picture, entry] : textures) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &m_white);
}

GLuint GlTextureCache::Get(const std::shared_ptr<const Texture2D>& picture, Channels channels) {
    if (!picture || picture->Width() == 0) return m_white;
    Entry& entry = m_textures[channels][picture.get()];
    if (entry.texture && SameOwner(entry.picture, picture)) return entry.texture;
    // New, or a freed picture's address taken by another one: a texture's room is made once,
    // so the old one goes (unbound first: its name may come back at once).
    if (entry.texture) {
        m_state.BindTexture(0);
        glDeleteTextures(1, &entry.texture);
    }
    glGenTextures(1, &entry.texture);
    entry.picture = picture;
    const bool smaller = UploadLargest(entry.texture, *picture, channels);
    entry.levelsPending = smaller && m_smallerLevelsLater;
    if (entry.levelsPending) {
        m_levelsPending.push_back({picture.get(), channels});
        return entry.texture;
    }
    if (smaller) UploadSmaller(entry.texture, *picture, channels);
    // The driver keeps its own copy; a picture from a file reads it again should it be needed.
    picture->DropPixels();
    return entry.texture;
}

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
    for (const auto [key, channels] : m_levelsPending) {
        const auto found = m_textures[channels].find(key);
        if (found == m_textures[channels].end() || !found->second.levelsPending) continue;
        Entry& entry = found->second;
        entry.levelsPending = false;
        // A picture let go before its levels came needs none.
        if (const std::shared_ptr<const Texture2D> picture = entry.picture.lock()) {
            UploadSmaller(entry.texture, *picture, channels);
            picture->DropPixels();
        }
    }
    m_levelsPending.clear();
}

}  // namespace engine
