#pragma once
// BakedPage: a picture page baked at build time, read back: its JSON layout and the PNG file
// the layout names ("page") in the same folder, with the size the layout gives ("width",
// "height"). Atlases and glyph sets read their own members from the layout.

#include "engine/render/texture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture2D;

struct BakedPage {
    std::shared_ptr<const Texture2D> texture;
    nlohmann::json layout;
};

// The page of a layout file; nothing, with the fault in `error`, when the layout or its picture
// is missing or broken, or the picture's size is not the layout's.
std::optional<BakedPage> LoadBakedPage(const std::filesystem::path& layoutPath, std::string& error);
// A [x, y, width, height] array of whole numbers lying inside the page, or nothing.
std::optional<RectInt> PageRect(const nlohmann::json& value, const Texture& page);

}  // namespace engine
