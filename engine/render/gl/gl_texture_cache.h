#pragma once
// GlTextureCache: GPU copies of Texture2D pictures, uploaded the first time one is drawn and
// kept while the picture lives (a cached texture is keyed by its shared pointer; its pixels do
// not change). A picture decoded from a file lets its own pixels go once all its levels are
// uploaded. A distance field's picture is kept as its alpha alone, one byte a pixel. Without a
// picture it hands out plain white.

#include "engine/render/gl/gl_state.h"
#include "engine/render/texture2d.h"

#include <GLES3/gl3.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class GlTextureCache {
public:
    explicit GlTextureCache(GlState& state);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // What a texture keeps of its picture.
    enum Channels : size_t { Rgba, Alpha, kChannelKinds };

    // The texture of the picture; a null picture gives the white texture.
    GLuint Get(const std::shared_ptr<const Texture2D>& picture) { return Get(picture, Channels::Rgba, std::nullopt); }
    // The texture of the picture's alpha alone, read in red: what a distance field's shader
    // samples. A null picture gives the white texture (red 1).
    GLuint GetAlpha(const std::shared_ptr<const Texture2D>& picture) { return Get(picture, Channels::Alpha, std::nullopt); }
    // The texture of a picture a draw samples only inside `sampled` (texels of its largest
    // level); worth telling while RestLater.
    GLuint Get(const std::shared_ptr<const Texture2D>& picture, Channels channels, std::optional<RectInt> sampled);
    GLuint White() const { return m_white; }
    // Frees the copies of pictures nobody holds any more.
    void ReleaseUnused();
    // While set, a texture uploaded gets no more of its largest level than its draws sample,
    // that level sampled alone, and the rest of it and its smaller levels at the next
    // FillLevels: a window's first frame then waits for no more than the pixels it shows.
    void SetRestLater(bool later) { m_restLater = later; }
    bool RestLater() const { return m_restLater; }
    // The rest of the textures that went without; once a frame, before it draws.
    void FillLevels();

private:
    struct Entry {
        std::weak_ptr<const Texture2D> picture;
        GLuint texture = 0;
        bool restPending = false;
        // While the rest is pending: the parts of the largest level uploaded.
        std::vector<RectInt> parts;
    };
    struct Pending {
        const Texture2D* picture;
        Channels channels;
    };

    // The room for every level, the largest alone sampled until UploadSmaller.
    void MakeRoom(GLuint texture, const Texture2D& picture, Channels channels);
    // The part of the largest level, unless an uploaded part holds it.
    void UploadPart(Entry& entry, const Texture2D& picture, Channels channels, const RectInt& part);
    void UploadSmaller(GLuint texture, const Texture2D& picture, Channels channels);

    GlState& m_state;
    GLuint m_white = 0;
    std::unordered_map<const Texture2D*, Entry> m_textures[kChannelKinds];
    std::vector<Pending> m_restPending;
    bool m_restLater = false;
};

}  // namespace engine
