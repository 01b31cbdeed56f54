/*
 * Translates control schemes to their saved names and back through one table, so that whatever
 * name Choose writes from it, Stored can read again.
 */
#include "game/level/control_settings.h"

#include "engine/core/prefs.h"
#include "engine/core/world.h"

#include <array>
#include <utility>

namespace {

// Saved progress holds these names: after renaming one, a value stored under the old name would
// read as the fallback.
constexpr std::array<std::pair<PlayerControlType, const char*>, 3> kNames{{
    {PlayerControlType::JoyStick, "JoyStick"},
    {PlayerControlType::SlideMove, "SlideMove"},
    {PlayerControlType::DragMove, "DragMove"},
}};

const char* NameOf(PlayerControlType type) {
    for (const auto& [each, name] : kNames)
        if (each == type) return name;
    return "";
}

}  // namespace

PlayerControlType ControlSettings::Stored(PlayerControlType fallback) {
    const engine::Prefs& prefs = engine::World::Current().GetPrefs();
    // Nothing stored reads as the fallback's name; so does a value that is no text, reported by
    // the getter.
    const std::string name = prefs.GetString(CONTROL_TYPE_KEY, NameOf(fallback));
    for (const auto& [type, typeName] : kNames)
        if (name == typeName) return type;
    // A missing value never gets here, as it came back as the fallback's name and matched above.
    prefs.ReportBadValue(CONTROL_TYPE_KEY, "\"" + name + "\" names no control scheme");
    return fallback;
}

void ControlSettings::Choose(PlayerControlType type) {
    engine::Prefs& prefs = engine::World::Current().GetPrefs();
    prefs.SetString(CONTROL_TYPE_KEY, NameOf(type));
    prefs.Save();
    // The choice is already saved, so it holds even when no player exists to switch.
    if (PlayerController* player = PlayerController::Instance()) player->SwitchControlType(type);
}
