/*
 * Picks a device identifier, converts Unix and local times to UTC, maps a system language to a
 * country code and name, and finds the UI elements under the pointer. The identifier comes from
 * the platform bridge, and the address file is opened only when the bridge yields no text. Both
 * country tables go through one search helper, and a language reaches its country name by way of
 * its code, so the tables must agree on codes.
 */
#include "game/util/kavo_game_utility.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/platform_bridge.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Kavo::Utils {

namespace {

using engine::SystemLanguage;

// The $ joins a nested class to its outer class in a Java binary name.
constexpr const char* kSecureSettings = "android.provider.Settings$Secure";
constexpr const char* kUnknownCountryCode = "US";

// System language -> country code, in the table's order (Hungarian after Unknown).
const std::vector<std::pair<SystemLanguage, std::string>>& CountryCodes() {
    // Built on the first call and kept until the program ends, so pointers into it stay valid. The
    // Unknown row must stay, because GetCountryAbbrName falls back on it and dereferences the
    // result.
    static const std::vector<std::pair<SystemLanguage, std::string>> table = {
        {SystemLanguage::Afrikaans, "ZA"},  {SystemLanguage::Arabic, "SA"},
        {SystemLanguage::Basque, "US"},     {SystemLanguage::Belarusian, "BY"},
        {SystemLanguage::Bulgarian, "BJ"},  {SystemLanguage::Catalan, "ES"},
        {SystemLanguage::Chinese, "CN"},    {SystemLanguage::Czech, "HK"},
        {SystemLanguage::Danish, "DK"},     {SystemLanguage::Dutch, "BE"},
        {SystemLanguage::English, "US"},    {SystemLanguage::Estonian, "EE"},
        {SystemLanguage::Faroese, "FO"},    {SystemLanguage::Finnish, "FI"},
        {SystemLanguage::French, "FR"},     {SystemLanguage::German, "DE"},
        {SystemLanguage::Greek, "GR"},      {SystemLanguage::Hebrew, "IL"},
        {SystemLanguage::Icelandic, "IS"},  {SystemLanguage::Indonesian, "ID"},
        {SystemLanguage::Italian, "IT"},    {SystemLanguage::Japanese, "JP"},
        {SystemLanguage::Korean, "KR"},     {SystemLanguage::Latvian, "LV"},
        {SystemLanguage::Lithuanian, "LT"}, {SystemLanguage::Norwegian, "NO"},
        {SystemLanguage::Polish, "PL"},     {SystemLanguage::Portuguese, "PT"},
        {SystemLanguage::Romanian, "RO"},   {SystemLanguage::Russian, "RU"},
        {SystemLanguage::SerboCroatian, "HR"},      {SystemLanguage::Slovak, "SK"},
        {SystemLanguage::Slovenian, "SI"},          {SystemLanguage::Spanish, "ES"},
        {SystemLanguage::Swedish, "SE"},            {SystemLanguage::Thai, "TH"},
        {SystemLanguage::Turkish, "TR"},            {SystemLanguage::Ukrainian, "UA"},
        {SystemLanguage::Vietnamese, "VN"},         {SystemLanguage::ChineseSimplified, "CN"},
        {SystemLanguage::ChineseTraditional, "TW"}, {SystemLanguage::Unknown, "US"},
        {SystemLanguage::Hungarian, "HU"},
    };
    return table;
}

// Country code -> English country name.
const std::vector<std::pair<std::string, std::string>>& CountryNames() {
    // The row for kUnknownCountryCode must stay, as GetCountryName falls back on it. A code in
    // CountryCodes without a row here would get that fallback's name.
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"ZA", "South Africa"}, {"SA", "Saudi Arabia"},       {"US", "United States"},
        {"BY", "Belarus"},      {"BJ", "Benin"},              {"ES", "Spain"},
        {"CN", "China"},        {"HK", "Hong Kong"},          {"DK", "Denmark"},
        {"BE", "Belgium"},      {"EE", "Estonia"},            {"FI", "Finland"},
        {"FR", "France"},       {"DE", "Germany"},            {"FO", "Faroe Islands"},
        {"GR", "Greece"},       {"IL", "Israel"},             {"IS", "Iceland"},
        {"ID", "Indonesia"},    {"IT", "Italy"},              {"JP", "Japan"},
        {"KR", "Korea"},        {"LV", "Latvia"},             {"LT", "Lithuania"},
        {"NO", "Norway"},       {"PL", "Poland"},             {"PT", "Portugal"},
        {"RO", "Romania"},      {"RU", "Russian Federation"}, {"HR", "Croatia"},
        {"SK", "Slovakia"},     {"SI", "Slovenia"},           {"SE", "Sweden"},
        {"TH", "Thailand"},     {"TR", "Turkey"},             {"UA", "Ukraine"},
        {"VN", "Viet Nam"},     {"TW", "Taiwan"},             {"HU", "Hungary"},
    };
    return table;
}

// Gives the value of the first row whose key equals the probe, or null. Probe is a separate type
// so that a string_view can be compared with std::string keys without building a string. The
// pointer leads into the table, which must outlive it.
template <class Key, class Value, class Probe>
const Value* Lookup(const std::vector<std::pair<Key, Value>>& table, const Probe& key) {
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == key; });
    return found == table.end() ? nullptr : &found->second;
}

// The platform's secure setting "ANDROID_ID", or the empty string.
std::string ReadSecureAndroidId() {
    engine::PlatformBridge& bridge = engine::Platform::Bridge();
    const engine::BridgeValue activity = bridge.GetStatic(engine::PlatformBridge::kPlayerClass, "currentActivity");
    const engine::BridgeValue resolver = bridge.Call(activity, "getContentResolver", {});
    const engine::BridgeValue settingName = bridge.GetStatic(kSecureSettings, "ANDROID_ID");
    const engine::BridgeValue id = bridge.CallStatic(kSecureSettings, "getString", {resolver, settingName});
    const std::string* text = engine::AsString(id);
    // Empty text sends GetDeviceUniqueIdentifier on to the address file.
    return text ? *text : std::string();
}

// The first line of the address file, or 32 zeros.
std::string ReadHardwareAddress(const std::filesystem::path& addressFile) {
    const std::string zeros(32, '0');
    std::ifstream file(addressFile);
    if (!file) {
        engine::Log::Error("Error : {0}: {1}", addressFile.string(), std::strerror(errno));
        return zeros;
    }
    std::string line;
    std::getline(file, line);
    // An empty file sets the end and fail flags but not bad, so it gets the zeros below without an
    // error line.
    if (file.bad()) {
        engine::Log::Error("Error : {0}: cannot be read", addressFile.string());
        return zeros;
    }
    return line.empty() ? zeros : line;
}

}  // namespace

std::string KavoGameUtility::GetDeviceUniqueIdentifier() { return GetDeviceUniqueIdentifier(WIFI_ADDRESS_FILE); }

std::string KavoGameUtility::GetDeviceUniqueIdentifier(const std::filesystem::path& addressFile) {
    if (std::string id = ReadSecureAndroidId(); !id.empty()) return id;
    std::string address = ReadHardwareAddress(addressFile);
    // "aa:bb:cc" becomes "aabbcc"; the 32 zeros hold no colon and pass unchanged.
    std::erase(address, ':');
    return address;
}

std::chrono::sys_time<std::chrono::milliseconds> KavoGameUtility::ConvertFromUnixTimestamp(double timestamp) {
    using namespace std::chrono;
    constexpr double kFirst = duration_cast<milliseconds>(sys_days{year{1} / January / 1}.time_since_epoch()).count();
    constexpr double kEnd = duration_cast<milliseconds>(sys_days{year{10000} / January / 1}.time_since_epoch()).count();
    // 0.0625 s is 62.5 ms and gives 63; -0.0625 s gives -63.
    const double millis = std::round(timestamp * 1000.0);  // halves away from zero
    // Negated so that NaN, which fails both comparisons, throws too. The test must precede the
    // cast, since casting a double beyond the range of int64_t is undefined.
    if (!(millis >= kFirst && millis < kEnd))
        throw std::out_of_range("Unix timestamp " + std::to_string(timestamp) + " is outside the years 1 to 9999");
    return sys_time<milliseconds>(milliseconds(static_cast<int64_t>(millis)));
}

std::chrono::sys_seconds KavoGameUtility::LocalToUtc(std::chrono::local_seconds local) {
    // The zone's offset at the local time, found from the offset at a first guess.
    tzset();  // the zone as the environment names it now
    // Seconds east of UTC at a given instant, so UTC is local time minus this. localtime_r need
    // not reread the zone itself, hence the tzset above.
    const auto offsetAt = [](std::time_t utc) {
        std::tm parts{};
        localtime_r(&utc, &parts);
        return static_cast<std::time_t>(parts.tm_gmtoff);
    };
    const std::time_t asIfUtc = local.time_since_epoch().count();
    // The first offset is read at the wrong instant, so it only yields a guess at which to read it
    // again. Take a zone that goes from +1 h to +2 h at 01:00 UTC: local 01:30 that day, read as
    // UTC, finds +2 h and guesses 23:30 the day before; there the offset is +1 h, which gives the
    // right 00:30 UTC. Local 02:30, which the clock skips, gives 01:30 UTC.
    const std::time_t guess = asIfUtc - offsetAt(asIfUtc);
    return std::chrono::sys_seconds(std::chrono::seconds(asIfUtc - offsetAt(guess)));
}

std::string KavoGameUtility::GetCountryAbbrName(engine::SystemLanguage language) {
    const std::string* code = Lookup(CountryCodes(), language);
    return code ? *code : *Lookup(CountryCodes(), SystemLanguage::Unknown);
}

std::string KavoGameUtility::GetCountryName(std::string_view countryAbbrName) {
    const std::string* name = Lookup(CountryNames(), countryAbbrName);
    return name ? *name : *Lookup(CountryNames(), std::string_view(kUnknownCountryCode));
}

std::string KavoGameUtility::GetCountryName(engine::SystemLanguage language) {
    // Korean gives "KR" and then "Korea"; a language without a row gives "US" and then "United
    // States".
    return GetCountryName(GetCountryAbbrName(language));
}

std::vector<engine::SystemLanguage> KavoGameUtility::GetAllSystemLanguage() {
    std::vector<engine::SystemLanguage> languages;
    // Unknown is a row like the others, so it is in the list as well.
    for (const auto& [language, code] : CountryCodes()) languages.push_back(language);
    return languages;
}

std::vector<engine::RaycastResult> KavoGameUtility::GetEventSystemRaycastResults() {
    // Current() is reached only once a world is known to exist.
    if (!engine::World::HasCurrent()) return {};
    return engine::RaycastAll(engine::World::Current().GetInput().PointerPosition());
}

}  // namespace Kavo::Utils
