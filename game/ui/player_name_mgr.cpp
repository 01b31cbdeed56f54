/*
 * Loads a comma-separated name list once and draws names and flags from it at random. Init must
 * succeed before names can be drawn, while flag codes are filled in by the constructor and need no
 * Init. Entries are kept raw and trimmed at each draw. Flag sprites are looked up through the
 * scene's AtlasMgr at each call.
 */
#include "game/ui/player_name_mgr.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/sprite_atlas.h"
#include "game/ui/atlas_mgr.h"

#include <fmt/format.h>

#include <string_view>

namespace {

constexpr std::string_view kNameSeparators = "\n \t\r";

// Keeps empty entries: "a,,b" gives "a", "" and "b". Empty text gives one empty entry, so a loaded
// list always has something to draw from.
std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> entries;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        // At the last entry comma is npos, and the huge length is cut by substr to the end of the
        // text.
        entries.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return entries;
        start = comma + 1;
    }
}

// " Bob\n" has first 1 and last 3, so three characters are kept; a name of separators alone
// becomes empty.
std::string Trim(std::string_view name) {
    const size_t first = name.find_first_not_of(kNameSeparators);
    if (first == std::string_view::npos) return {};
    const size_t last = name.find_last_not_of(kNameSeparators);
    return std::string(name.substr(first, last - first + 1));
}

}  // namespace

PlayerNameMgr::PlayerNameMgr()
    : m_flags{"ame", "deu", "eng", "fra", "ita", "jpn", "pra", "rou", "swe", "tha", "twn"} {}

void PlayerNameMgr::Init() {
    // A failed load leaves the list unset, so a later Init tries again.
    if (m_aiNames) return;
    const std::optional<std::string> text = GetGameObject().GetWorld().GetResources().LoadText(kNameResource);
    if (!text) {
        engine::Log::Error("no this text resource = {0} can load", kNameResource);
        return;
    }
    m_aiNames = SplitAtCommas(*text);
}

std::vector<std::optional<std::string>> PlayerNameMgr::PickRandomNames(int p_num) const {
    if (p_num <= 0) return {};
    std::vector<std::optional<std::string>> names(static_cast<size_t>(p_num));
    if (!m_aiNames) return names;
    const int count = static_cast<int>(m_aiNames->size());
    // The upper bound must be exclusive, since count itself would index past the end.
    for (auto& name : names) name = Trim((*m_aiNames)[static_cast<size_t>(engine::Random::Range(0, count))]);
    return names;
}

const engine::Sprite* PlayerNameMgr::PickRandomFlag() const { return FlagSprite(PickRandomFlagCode()); }

const std::string& PlayerNameMgr::PickRandomFlagCode() const {
    return m_flags[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_flags.size())))];
}

const engine::Sprite* PlayerNameMgr::FlagSprite(const std::string& code) {
    const std::string spriteName = fmt::format("flag_{0}", code);
    const AtlasMgr* atlases = AtlasMgr::Instance();
    if (!atlases) {
        engine::Log::Error("no AtlasMgr in the scene to get sprite = {0}", spriteName);
        return nullptr;
    }
    return atlases->FlagAtlas.GetSprite(spriteName);
}
