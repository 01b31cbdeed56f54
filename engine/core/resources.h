#pragma once
// Text resources by path under the assets folder. The extension is resolved:
// "DishDatabase" finds "DishDatabase.json". Beside it, the folder of art baked from the assets
// at build time (sprite pages, glyph atlases), mirroring their paths.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path root = {}) : m_root(std::move(root)) {}

    const std::filesystem::path& Root() const { return m_root; }
    void SetRoot(std::filesystem::path root) { m_root = std::move(root); }
    // Empty: nothing baked is used and everything draws as plain colours.
    const std::filesystem::path& BakedRoot() const { return m_bakedRoot; }
    void SetBakedRoot(std::filesystem::path root) { m_bakedRoot = std::move(root); }

    // The file a resource path names, or nothing when no such file exists.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    // The whole text of a resource, or nothing when it is missing or unreadable.
    std::optional<std::string> LoadText(std::string_view path) const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_bakedRoot;
};

}  // namespace engine
