/*
 * Load reads a two-level JSON table, group then role, and copies each clip name into the
 * SoundClips field that kMoments pairs with it. Failures are logged rather than thrown: an
 * unusable table returns all names empty, while a bad entry leaves just its own name empty.
 */
#include "game/fx/sound_clips.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

#include <nlohmann/json.hpp>

namespace {

// Ties a place in the table to a field through a member pointer, so one loop fills them all. A new
// clip needs a field and a row in kMoments.
struct Moment {
    const char* group;
    const char* role;
    std::string SoundClips::*name;
};

constexpr Moment kMoments[] = {
    {"music", "menu", &SoundClips::menuMusic},     {"music", "run", &SoundClips::runMusic},
    {"effects", "pickup", &SoundClips::pickup},    {"effects", "wrong_pickup", &SoundClips::wrongPickup},
    {"effects", "finish", &SoundClips::finish},    {"effects", "win", &SoundClips::win},
    {"effects", "lose", &SoundClips::lose},        {"effects", "coin", &SoundClips::coin},
    {"effects", "click", &SoundClips::click},
};

}  // namespace

SoundClips SoundClips::Load() {
    SoundClips clips;
    const engine::Resources& resources = engine::World::Current().GetResources();
    const auto file = resources.Resolve(TABLE);
    // When nothing resolves, the expected path is built by hand so that the error lines can still
    // name a file.
    const std::string fileName = file ? file->string() : (resources.Root() / TABLE).string() + ".json";
    const auto text = resources.LoadText(TABLE);
    if (!text) {
        engine::Log::Error("The sound clip table {0} cannot be read; the game plays without sound", fileName);
        return clips;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        engine::Log::Error("The sound clip table {0} is not a JSON object; the game plays without sound", fileName);
        return clips;
    }
    for (const Moment& moment : kMoments) {
        const nlohmann::json group = table.value(moment.group, nlohmann::json::object());
        // value() throws on anything but an object, so a group of another type is turned into a
        // null name and ends at the error line below.
        const nlohmann::json name = group.is_object() ? group.value(moment.role, nlohmann::json()) : nlohmann::json();
        if (name.is_string() && !name.get<std::string>().empty()) {
            clips.*moment.name = name.get<std::string>();
            continue;
        }
        engine::Log::Error("The sound clip table {0} names no clip for {1}.{2}; that moment is silent", fileName,
                           moment.group, moment.role);
    }
    return clips;
}
