#pragma once
// SpriteAtlas: sprites looked up by name, loaded from a JSON manifest resource:
//   {"name":"IngredientAtlas","sprites":[{"name":"ing_tomato","width":128,"height":128,"emoji":"🍅"}]}
// "name" and "sprites" are required; each sprite needs a unique non-empty "name" and positive
// whole "width" and "height"; "emoji" is optional text; other members are ignored.
// Copies of an atlas share its sprites, so a Sprite pointer stays valid while any copy lives.
//
// With a baked folder (Resources::BakedRoot) the sprites get their pictures from the page baked
// for the manifest: "Atlas/DishAtlas" reads "<baked>/Atlas/DishAtlas.json", a layout
//   {"page":"DishAtlas.png","width":1024,"height":1024,"sprites":{"dish_x":[x,y,width,height]}}
// whose rectangles (page pixels from the bottom left) must have the sprites' sizes. A missing or
// broken baked file is one warning; the atlas still loads and its sprites draw as colours.

#include "engine/ui/sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

class SpriteAtlas {
public:
    // An empty atlas: every lookup misses.
    SpriteAtlas() = default;

    // The atlas of the manifest at a resource path ("Atlas/IngredientAtlas" finds
    // "Atlas/IngredientAtlas.json"). A missing or broken manifest gives nothing, one error line
    // in the log naming the path and the fault, and the same message in `error` when given.
    static std::optional<SpriteAtlas> Load(const Resources& resources, std::string_view path,
                                           std::string* error = nullptr);
    // Starts reading the baked pages of the atlases at these resource paths ahead, in this
    // order on a thread of their own (see ReadBakedPagesAhead); nothing without a baked folder.
    static void ReadAhead(const Resources& resources, const std::vector<std::string_view>& paths);
    // The same from manifest text; `source` names it in messages.
    static std::optional<SpriteAtlas> Parse(std::string_view json, std::string_view source,
                                            std::string* error = nullptr);

    const std::string& Name() const;
    // The sprite of that name, or nullptr.
    const Sprite* GetSprite(std::string_view name) const;
    // In manifest order.
    const std::vector<Sprite>& Sprites() const;
    int SpriteCount() const { return static_cast<int>(Sprites().size()); }

private:
    struct Data {
        std::string name;
        std::vector<Sprite> sprites;
        std::map<std::string, size_t, std::less<>> index;
    };

    explicit SpriteAtlas(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    static std::shared_ptr<Data> ParseData(std::string_view json, std::string_view source, std::string* error);
    static std::filesystem::path LayoutOf(const Resources& resources, std::string_view path);
    static void AttachBakedPage(Data& data, const Resources& resources, std::string_view path);

    std::shared_ptr<const Data> m_data;
};

}  // namespace engine
