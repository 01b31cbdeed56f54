// atlas-baker: bakes the game's pictures and glyphs from fonts into PNG pages with JSON
// layouts, at build time, so that the game itself needs no font library.
//
//   atlas-baker characters OUT FILE...
//       the code points beyond ASCII that the files' text holds, one "U+XXXX" per line
//   atlas-baker sprites EMOJI_FONT MANIFEST OUT_PREFIX
//       an atlas manifest's emoji on one page
//   atlas-baker glyphs FONT PIXEL_SIZE CHARACTERS OUT_PREFIX [--latin] [--except FONT]...
//       a glyph atlas of the listed characters (with --latin also every printable ASCII and
//       Latin-1 character), leaving out those an --except font has
//   atlas-baker icon EMOJI_FONT EMOJI SIZE OUT
//       the game's app icon with the emoji, SIZE pixels square

#include "tools/baker/app_icon_baker.h"
#include "tools/baker/baked_output.h"
#include "tools/baker/glyph_atlas_baker.h"
#include "tools/baker/sprite_page_baker.h"
#include "tools/baker/file_code_points.h"

#include "engine/core/utf8.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Not drawn as characters: controls, joiners, variation selectors, the replacement mark, and
// regional indicators (a lone one is half a flag; flags are sprites).
bool Drawable(char32_t code) {
    return code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0) && code != 0x200D &&
           !(code >= 0xFE00 && code <= 0xFE0F) && code != engine::utf8::kReplacement &&
           !(code >= 0x1F1E6 && code <= 0x1F1FF);
}

int ScanCharacters(const std::string& output, const std::vector<std::string>& files) {
    std::set<char32_t> codes;
    for (const std::string& file : files) {
        const auto found = CodePointsOfFile(file);
        if (!found) return Failed(fmt::format("cannot read {0}", file));
        for (char32_t code : *found)
            if (code > 0x7E && Drawable(code)) codes.insert(code);
    }
    std::string text;
    for (char32_t code : codes) text += fmt::format("U+{0:04X}\n", static_cast<uint32_t>(code));
    return WriteIfChanged(output, text);
}

std::optional<std::set<char32_t>> ReadCharacterList(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::set<char32_t> codes;
    for (std::string line; std::getline(file, line);) {
        uint32_t code = 0;
        if (line.size() < 3 || !line.starts_with("U+")) return std::nullopt;
        const auto [end, fault] = std::from_chars(line.data() + 2, line.data() + line.size(), code, 16);
        if (fault != std::errc() || end != line.data() + line.size()) return std::nullopt;
        codes.insert(static_cast<char32_t>(code));
    }
    return codes;
}

int BakeGlyphs(const std::vector<std::string>& args) {
    GlyphAtlasRequest request;
    request.font = args[0];
    const auto [end, fault] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), request.pixelSize);
    if (fault != std::errc() || end != args[1].data() + args[1].size() || request.pixelSize < 8)
        return Failed(fmt::format("the pixel size {0} is not a whole number of 8 or more", args[1]));
    const auto listed = ReadCharacterList(args[2]);
    if (!listed) return Failed(fmt::format("{0} is not a character list", args[2]));
    request.characters = *listed;
    request.outputPrefix = args[3];
    for (size_t i = 4; i < args.size(); ++i) {
        if (args[i] == "--latin") {
            for (char32_t code = 0x20; code <= 0xFF; ++code)
                if (Drawable(code)) request.characters.insert(code);
        } else if (args[i] == "--except" && i + 1 < args.size()) {
            request.except.emplace_back(args[++i]);
        } else {
            return Failed(fmt::format("unknown option {0}", args[i]));
        }
    }
    return BakeGlyphAtlas(request);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args[0];
    const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
    if (command == "characters" && rest.size() >= 1) return ScanCharacters(rest[0], {rest.begin() + 1, rest.end()});
    if (command == "sprites" && rest.size() == 3) return BakeSpritePage(rest[0], rest[1], rest[2]);
    if (command == "glyphs" && rest.size() >= 4) return BakeGlyphs(rest);
    if (command == "icon" && rest.size() == 4) {
        int size = 0;
        const auto [end, fault] = std::from_chars(rest[2].data(), rest[2].data() + rest[2].size(), size);
        if (fault != std::errc() || end != rest[2].data() + rest[2].size()) return Failed(rest[2] + " is not a size");
        return BakeAppIcon(rest[0], rest[1], size, rest[3]);
    }
    return Failed("usage: atlas-baker characters OUT FILE... | sprites EMOJI_FONT MANIFEST OUT_PREFIX | "
                  "glyphs FONT PIXEL_SIZE CHARACTERS OUT_PREFIX [--latin] [--except FONT]... | icon EMOJI_FONT EMOJI SIZE OUT");
}
