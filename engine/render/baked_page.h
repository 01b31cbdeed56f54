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
#include <vector>

namespace engine {

class Texture2D;

struct BakedPage {
    std::shared_ptr<const Texture2D> texture;
    nlohmann::json layout;
};

// The page of a layout file; nothing, with the fault in `error`, when the layout or its picture
// is missing or broken, or the picture's size is not the layout's. A page read ahead is taken
// from its read (waiting for it to end), once; a later load reads the files again.
std::optional<BakedPage> LoadBakedPage(const std::filesystem::path& layoutPath, std::string& error);

// Reads the pages of these layout files ahead, one after another on a thread of their own,
// while the caller goes on (the window opens, the boot logo plays): decoding the pictures is
// the largest part of a start. A layout already being read is left to its read. Without
// threads (a browser build without them) nothing is read ahead and each load reads its page.
void ReadBakedPagesAhead(const std::vector<std::filesystem::path>& layoutPaths);
// Waits for the reads ahead that no load took, and forgets them and their pages.
void DropBakedPagesReadAhead();
// A [x, y, width, height] array of whole numbers lying inside the page, or nothing.
std::optional<RectInt> PageRect(const nlohmann::json& value, const Texture& page);

}  // namespace engine
