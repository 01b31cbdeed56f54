#pragma once
// PlayerNameMgr: the service that names the computer-controlled rivals and gives them flags.
// Names come from the text resource "RandomName", entries separated by commas; flags are the
// sprites "flag_{code}" of AtlasMgr's flag atlas.

#include "engine/core/component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

class PlayerNameMgr : public engine::Component {
public:
    static inline const std::string kNameResource = "RandomName";

    PlayerNameMgr();

    // Reads the name list once; a missing resource logs its line and leaves the list unread.
    void Init();
    // p_num independent draws, each trimmed of blanks, tabs and line breaks at both ends, so a
    // name can come twice; every entry is absent while the list is unread.
    std::vector<std::optional<std::string>> PickRandomNames(int p_num) const;
    // The flag sprite of a random country code, or nullptr when the atlas has none.
    const engine::Sprite* PickRandomFlag() const;
    // A random country code of the list, drawn as PickRandomFlag draws it.
    const std::string& PickRandomFlagCode() const;
    // The flag sprite "flag_{code}" of the scene's flag atlas, or nullptr.
    static const engine::Sprite* FlagSprite(const std::string& code);

    const std::vector<std::string>& Flags() const { return m_flags; }

private:
    std::optional<std::vector<std::string>> m_aiNames;  // raw entries, untrimmed
    std::vector<std::string> m_flags;
};
