#pragma once
// KavoGameUtility: device and locale helpers. The device identifier (the platform's secure
// setting, else the Wi-Fi hardware address), Unix time to and from calendar time in UTC, the
// country code and English country name of a system language, the UI elements under the
// pointer, and the cloning of a UI element template into a list.

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/platform/system_language.h"
#include "engine/ui/raycaster.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Kavo::Utils {

class KavoGameUtility {
public:
    KavoGameUtility() = delete;

    static constexpr const char* WIFI_ADDRESS_FILE = "/sys/class/net/wlan0/address";

    // The platform's secure setting "ANDROID_ID" as it stands. When the platform gives none (or
    // an empty one), the first line of the address file with every ":" removed; when that file
    // cannot be read or its first line is empty, 32 zeros (an unreadable file writes one error
    // line "Error : ...").
    static std::string GetDeviceUniqueIdentifier();
    // The same, reading the hardware address from another file.
    static std::string GetDeviceUniqueIdentifier(const std::filesystem::path& addressFile);

    // 1970-01-01 00:00:00 UTC plus `timestamp` seconds rounded to the nearest millisecond
    // (halves away from zero). Throws std::out_of_range for a timestamp that is not a number or
    // lies outside the years 1 to 9999.
    static std::chrono::sys_time<std::chrono::milliseconds> ConvertFromUnixTimestamp(double timestamp);
    // Whole seconds since 1970-01-01 00:00:00 UTC, rounded down: 0.5 s before gives -1.
    template <class Duration>
    static double ConvertToUnixTimestamp(std::chrono::sys_time<Duration> date) {
        return static_cast<double>(std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count());
    }
    // A local calendar time is first shifted to UTC by the device's time zone.
    template <class Duration>
    static double ConvertToUnixTimestamp(std::chrono::local_time<Duration> date) {
        return ConvertToUnixTimestamp(LocalToUtc(std::chrono::floor<std::chrono::seconds>(date)));
    }

    // The country code of a language; a language without one gives that of Unknown ("US").
    static std::string GetCountryAbbrName(engine::SystemLanguage language);
    // The English name of a country code (exact, case-sensitive); an unknown code gives
    // "United States".
    static std::string GetCountryName(std::string_view countryAbbrName);
    static std::string GetCountryName(engine::SystemLanguage language);
    // Every language of the country-code table in table order: 43, Hungarian last.
    static std::vector<engine::SystemLanguage> GetAllSystemLanguage();

    // Every UI element under the current world's pointer, topmost first; empty without a world.
    static std::vector<engine::RaycastResult> GetEventSystemRaycastResults();

    // `count` active clones of the unit's object, each a child of `parent` (when given) with the
    // unit's local position, rotation and scale; the list holds each clone's T.
    template <class T>
    static std::vector<engine::Ref<T>> CreateUIObjs(engine::Transform* parent, const T& unit, int count);

private:
    static std::chrono::sys_seconds LocalToUtc(std::chrono::local_seconds local);
};

template <class T>
std::vector<engine::Ref<T>> KavoGameUtility::CreateUIObjs(engine::Transform* parent, const T& unit, int count) {
    std::vector<engine::Ref<T>> created;
    engine::World& world = unit.GetGameObject().GetWorld();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* clone = world.Clone(unit.GetGameObject(), parent);
        if (!clone) break;  // the unit was not built from a template; the error line is written
        clone->SetActive(true);
        if (T* component = clone->GetComponent<T>()) created.emplace_back(component);
    }
    return created;
}

}  // namespace Kavo::Utils
