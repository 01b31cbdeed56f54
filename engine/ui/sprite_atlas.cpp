/*
 * Turns manifest text into a checked set of sprites and, when a baked folder is set, gives them
 * their rectangles on a baked page. Load reads the text, ParseData builds a mutable Data,
 * AttachBakedPage fills in the pictures, and only then is the Data wrapped in an atlas, which
 * holds it as const. Parse takes the same path without the picture step. A manifest fault rejects
 * the whole atlas through Fail, while a fault in the baked page only logs a warning and leaves the
 * sprites without a page.
 */
#include "engine/ui/sprite_atlas.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/baked_page.h"
#include "engine/render/texture2d.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace engine {

namespace {

using Json = nlohmann::json;

// A positive whole number that fits an int, or nothing.
std::optional<int> PositiveInt(const Json& value) {
    // A number written with a fraction, such as 128.0, is a float to the JSON library and is
    // refused here.
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // The range is checked at 64 bits before narrowing: 4294967297 cast straight to a 32-bit
        // int would pass as 1.
        if (number == 0 || number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number <= 0 || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

// Returns nullptr so that ParseData can report and leave in one statement, the result converting
// to an empty shared_ptr.
std::nullptr_t Fail(std::string_view source, const std::string& fault, std::string* error) {
    std::string message = fmt::format("Sprite atlas {0}: {1}", source, fault);
    // The message goes in as an argument, not as the format, since it can quote manifest text
    // containing braces.
    Log::Error("{0}", message);
    if (error) *error = std::move(message);
    return nullptr;
}

// The index holds positions, not pointers, because the vector may reallocate while sprites are
// still being added. The transparent comparator allows a string_view lookup without building a
// string.
const Sprite* Find(const std::vector<Sprite>& sprites, const std::map<std::string, size_t, std::less<>>& index,
                   std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : &sprites[found->second];
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::Load(const Resources& resources, std::string_view path, std::string* error) {
    const std::optional<std::string> text = resources.LoadText(path);
    if (!text) {
        Fail(path, "no such manifest resource under the assets folder", error);
        return std::nullopt;
    }
    std::shared_ptr<Data> data = ParseData(*text, path, error);
    if (!data) return std::nullopt;
    // Has no result to check: without its pictures the atlas is still returned.
    AttachBakedPage(*data, resources, path);
    return SpriteAtlas(std::move(data));
}

std::optional<SpriteAtlas> SpriteAtlas::Parse(std::string_view json, std::string_view source, std::string* error) {
    std::shared_ptr<Data> data = ParseData(json, source, error);
    if (!data) return std::nullopt;
    return SpriteAtlas(std::move(data));
}

// Shared by ReadAhead and AttachBakedPage, so both name the same file. The extension is appended
// rather than replaced, so a dot in the resource path survives: "Atlas/a.b" gives
// "Atlas/a.b.json".
std::filesystem::path SpriteAtlas::LayoutOf(const Resources& resources, std::string_view path) {
    return resources.BakedRoot() / (std::string(path) + ".json");
}

void SpriteAtlas::ReadAhead(const Resources& resources, const std::vector<std::string_view>& paths) {
    if (resources.BakedRoot().empty()) return;
    std::vector<std::filesystem::path> layouts;
    for (const std::string_view path : paths) layouts.push_back(LayoutOf(resources, path));
    ReadBakedPagesAhead(layouts);
}

// Must run once ParseData has added the last sprite, because it keeps pointers into the sprite
// vector until it ends.
void SpriteAtlas::AttachBakedPage(Data& data, const Resources& resources, std::string_view path) {
    if (resources.BakedRoot().empty()) return;
    const auto warn = [&](const std::string& fault) {
        Log::Warning("Sprite atlas {0}: no baked pictures ({1}); its sprites draw as plain colours", path, fault);
    };
    std::string fault;
    const std::optional<BakedPage> page = LoadBakedPage(LayoutOf(resources, path), fault);
    if (!page) return warn(fault);
    const auto rects = page->layout.find("sprites");
    if (rects == page->layout.end() || !rects->is_object()) return warn("the layout has no \"sprites\" object");
    // Every rectangle is checked before any sprite takes one: a stale page gives none.
    std::vector<std::pair<Sprite*, RectInt>> placed;
    for (Sprite& sprite : data.sprites) {
        const auto entry = rects->find(sprite.name);
        // A sprite the layout does not list keeps its null page without a warning, and the others
        // still get theirs.
        if (entry == rects->end()) continue;
        const std::optional<RectInt> rect = PageRect(*entry, *page->texture);
        // One mismatch drops the pictures of the whole atlas: a 128 x 128 sprite with the layout
        // entry [0,0,64,128] returns here, before any sprite has been changed.
        if (!rect || rect->width != sprite.width || rect->height != sprite.height)
            return warn(fmt::format("the rectangle of {0} is not a {1} x {2} rectangle inside the page", sprite.name,
                                    sprite.width, sprite.height));
        placed.emplace_back(&sprite, *rect);
    }
    for (auto& [sprite, rect] : placed) {
        // Each placed sprite shares ownership of the page, so the texture lives as long as any of
        // them.
        sprite->page = page->texture;
        sprite->pageRect = rect;
    }
}

// Stops at the first fault and returns null, so a partly filled Data never reaches a caller.
std::shared_ptr<SpriteAtlas::Data> SpriteAtlas::ParseData(std::string_view json, std::string_view source,
                                                          std::string* error) {
    Json root;
    try {
        root = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& failure) {
        // parse_error derives from Json::exception, so it has to be caught first to get its own
        // message.
        return Fail(source, fmt::format("the manifest is not valid JSON ({0})", failure.what()), error);
    } catch (const Json::exception& failure) {
        // Valid syntax the reader cannot hold, such as a number beyond the double range.
        return Fail(source, fmt::format("the manifest cannot be read ({0})", failure.what()), error);
    }
    if (!root.is_object()) return Fail(source, "the manifest must be a JSON object", error);

    auto data = std::make_shared<Data>();
    const auto name = root.find("name");
    // The type test must come before get_ref, which throws on a value that is not a string, and no
    // try block covers this part.
    if (name == root.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return Fail(source, "\"name\" must be a non-empty string", error);
    data->name = name->get<std::string>();

    const auto sprites = root.find("sprites");
    if (sprites == root.end() || !sprites->is_array()) return Fail(source, "\"sprites\" must be an array", error);

    for (size_t i = 0; i < sprites->size(); ++i) {
        const Json& entry = (*sprites)[i];
        if (!entry.is_object()) return Fail(source, fmt::format("sprite {0} must be a JSON object", i), error);
        Sprite sprite;
        sprite.atlas = data->name;
        const auto spriteName = entry.find("name");
        if (spriteName == entry.end() || !spriteName->is_string() || spriteName->get_ref<const std::string&>().empty())
            return Fail(source, fmt::format("sprite {0}: \"name\" must be a non-empty string", i), error);
        sprite.name = spriteName->get<std::string>();
        const auto readSize = [&](const char* member) -> std::optional<int> {
            const auto value = entry.find(member);
            return value == entry.end() ? std::nullopt : PositiveInt(*value);
        };
        const std::optional<int> width = readSize("width");
        const std::optional<int> height = readSize("height");
        // When both sizes are bad the message names "width"; "height" is named only when the width
        // was good.
        if (!width || !height)
            return Fail(source,
                        fmt::format("sprite {0} (\"{1}\"): \"{2}\" must be a positive whole number", i, sprite.name,
                                    width ? "height" : "width"),
                        error);
        sprite.width = *width;
        sprite.height = *height;
        if (const auto emoji = entry.find("emoji"); emoji != entry.end()) {
            // The member may be absent, but one of the wrong type, null included, rejects the
            // manifest.
            if (!emoji->is_string())
                return Fail(source, fmt::format("sprite {0} (\"{1}\"): \"emoji\" must be a string", i, sprite.name),
                            error);
            sprite.emoji = emoji->get<std::string>();
        }
        // Checked before the insertion because emplace would silently keep the first entry,
        // leaving the second sprite in the list but unreachable by name.
        if (Find(data->sprites, data->index, sprite.name))
            return Fail(source, fmt::format("sprite {0}: the name \"{1}\" is used twice", i, sprite.name), error);
        // The size before push_back is the new sprite's position. This has to precede the move
        // below, which empties the sprite's name.
        data->index.emplace(sprite.name, data->sprites.size());
        data->sprites.push_back(std::move(sprite));
    }
    return data;
}

const std::string& SpriteAtlas::Name() const {
    // A default-constructed atlas has no Data, so the returned reference needs a static object to
    // refer to.
    static const std::string kEmpty;
    return m_data ? m_data->name : kEmpty;
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    return m_data ? Find(m_data->sprites, m_data->index, name) : nullptr;
}

const std::vector<Sprite>& SpriteAtlas::Sprites() const {
    static const std::vector<Sprite> kNone;
    return m_data ? m_data->sprites : kNone;
}

}  // namespace engine
