/*
 * Checks static helpers for country lookups, Unix time, device identity, pointer hits and cloning
 * UI rows. The lookups and UTC conversions are plain calls compared with fixed values. The time
 * zone and the platform bridge are process-wide, so ScopedTimeZone restores the one and
 * DeviceIdentifierTest clears the other when a test ends. The identifier tests walk a fallback
 * chain: the phone's secure setting, then the first line of an address file, then thirty-two
 * zeros. The pointer and cloning tests build small worlds of their own, and one pointer test runs
 * with no world at all.
 */
#include "game/util/kavo_game_utility.h"

#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/fake_platform_bridge.h"
#include "engine/platform/platform_bridge.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <stdexcept>
#include <unistd.h>

using Kavo::Utils::KavoGameUtility;
using engine::SystemLanguage;
using namespace std::chrono;

namespace {

// ---------------------------------------------------------------- country tables

TEST(KavoGameUtilityCountryTest, LanguagesGiveTheirTablesCodeAndName) {
    struct Case {
        SystemLanguage language;
        const char* code;
        const char* name;
    };
    // Pins code and name together for each language, because the two lookups are called separately
    // and must stay in step. A number outside the table takes the same fallback as Unknown.
    const Case cases[] = {
        {SystemLanguage::Bulgarian, "BJ", "Benin"},
        {SystemLanguage::Czech, "HK", "Hong Kong"},
        {SystemLanguage::Hungarian, "HU", "Hungary"},
        {SystemLanguage::Basque, "US", "United States"},
        {SystemLanguage::Catalan, "ES", "Spain"},
        {SystemLanguage::ChineseSimplified, "CN", "China"},
        {SystemLanguage::ChineseTraditional, "TW", "Taiwan"},
        {SystemLanguage::SerboCroatian, "HR", "Croatia"},
        {SystemLanguage::Russian, "RU", "Russian Federation"},
        {SystemLanguage::Faroese, "FO", "Faroe Islands"},
        {SystemLanguage::Unknown, "US", "United States"},
        {static_cast<SystemLanguage>(99), "US", "United States"},  // not in the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        EXPECT_EQ(KavoGameUtility::GetCountryAbbrName(c.language), c.code);
        EXPECT_EQ(KavoGameUtility::GetCountryName(c.language), c.name);
    }
}

// "us" would give United States through the fallback as well, so "hu" is the case that proves the
// case-sensitive lookup: "HU" is in the table as Hungary. "VN" shows that a known code does not
// end in the fallback.
TEST(KavoGameUtilityCountryTest, UnknownCodesAreUnitedStatesAndLookupIsCaseSensitive) {
    EXPECT_EQ(KavoGameUtility::GetCountryName("GB"), "United States");
    EXPECT_EQ(KavoGameUtility::GetCountryName("us"), "United States");
    EXPECT_EQ(KavoGameUtility::GetCountryName("hu"), "United States");
    EXPECT_EQ(KavoGameUtility::GetCountryName(""), "United States");
    EXPECT_EQ(KavoGameUtility::GetCountryName("VN"), "Viet Nam");
}

TEST(KavoGameUtilityCountryTest, AllSystemLanguagesComeInTableOrderWithHungarianLast) {
    const std::vector<SystemLanguage> languages = KavoGameUtility::GetAllSystemLanguage();
    ASSERT_EQ(languages.size(), 43u);
    EXPECT_EQ(languages[17], SystemLanguage::Hebrew);     // the 18th
    EXPECT_EQ(languages[18], SystemLanguage::Icelandic);  // the 19th
    EXPECT_EQ(languages[41], SystemLanguage::Unknown);
    EXPECT_EQ(languages.back(), SystemLanguage::Hungarian);
    // The engine's numbers in order, 18 left out of its place and put last.
    std::vector<SystemLanguage> expected;
    // Values 0 to 17 sit at their own index and 19 to 42 move down by one. That is why Icelandic,
    // 19, is at index 18 and Unknown, 42, at index 41, with Hungarian filling index 42.
    for (int value = 0; value <= 42; ++value)
        if (value != 18) expected.push_back(static_cast<SystemLanguage>(value));
    expected.push_back(SystemLanguage::Hungarian);
    EXPECT_EQ(languages, expected);
    // A fresh list each time: changing one leaves the next alone.
    std::vector<SystemLanguage> changed = KavoGameUtility::GetAllSystemLanguage();
    changed.clear();
    EXPECT_EQ(KavoGameUtility::GetAllSystemLanguage().size(), 43u);
}

TEST(KavoGameUtilityCountryTest, EveryLanguagesCodeHasAName) {
    for (SystemLanguage language : KavoGameUtility::GetAllSystemLanguage()) {
        const std::string code = KavoGameUtility::GetCountryAbbrName(language);
        SCOPED_TRACE(code);
        EXPECT_EQ(code.size(), 2u);
        // United States is both a real entry and the fallback. For any other code that name would
        // mean the code is missing from the name table.
        if (code != "US") {
            EXPECT_NE(KavoGameUtility::GetCountryName(code), "United States");
        }
    }
}

// ---------------------------------------------------------------- Unix time

TEST(KavoGameUtilityTimeTest, TimestampsBecomeUtcTimesRoundedToTheMillisecond) {
    struct Case {
        double timestamp;
        int64_t millis;
    };
    // 0.0625 has an exact binary form, so 62.5 ms is a true tie and becomes 63, or -63 on the
    // negative side. Rounding towards even would give 62.
    const Case cases[] = {
        {0.0, 0},       {1.9, 1900},     {0.0625, 63},  // a half millisecond goes away from zero
        {-0.0625, -63}, {-0.5, -500},    {1234567890.25, 1234567890250},
        {-62135596800.0, -62135596800000},  // 0001-01-01
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timestamp);
        EXPECT_EQ(KavoGameUtility::ConvertFromUnixTimestamp(c.timestamp).time_since_epoch().count(), c.millis);
    }
    EXPECT_EQ(KavoGameUtility::ConvertFromUnixTimestamp(1000000000.0),
              sys_days{year{2001} / September / 9} + hours{1} + minutes{46} + seconds{40});
}

TEST(KavoGameUtilityTimeTest, TimestampsOutsideTheCalendarThrow) {
    // The range runs from the start of year 1 to the last millisecond of year 9999. One
    // millisecond below the start and the first second of year 10000 both throw. NaN, infinity and
    // 1e300 do not fit an integer count, so they have to be rejected before any cast.
    for (double timestamp : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             1e300, -62135596800.001, 253402300800.0}) {
        SCOPED_TRACE(timestamp);
        EXPECT_THROW(KavoGameUtility::ConvertFromUnixTimestamp(timestamp), std::out_of_range);
    }
    EXPECT_NO_THROW(KavoGameUtility::ConvertFromUnixTimestamp(253402300799.999));
}

// Rounding goes towards the earlier second, not towards zero: -0.5 s gives -1 and -1.5 s gives -2.
// In the last case 40.999 s loses its fraction and counts as 40.
TEST(KavoGameUtilityTimeTest, UtcTimesGiveWholeSecondsRoundedDown) {
    EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(KavoGameUtility::ConvertFromUnixTimestamp(1.9)), 1.0);
    EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(KavoGameUtility::ConvertFromUnixTimestamp(-0.5)), -1.0);
    EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(sys_time<milliseconds>(milliseconds(-1500))), -2.0);
    EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(sys_days{year{1969} / December / 31}), -86400.0);
    EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(sys_days{year{2001} / September / 9} + hours{1} +
                                                      minutes{46} + milliseconds{40999}),
              1000000000.0);
}

// Sets the process's time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The text is copied at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new zone now, since not every time function rereads TZ
        // by itself.
        tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was not set is removed again. Setting it to an empty text would not be
        // the same, as that selects UTC instead of the system's zone.
        if (m_old) setenv("TZ", m_old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // A copy would restore the old zone a second time, possibly in the middle of another test.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty when TZ was not set, which differs from set to an empty text.
    std::optional<std::string> m_old;
};

TEST(KavoGameUtilityTimeTest, LocalTimesAreShiftedByTheDevicesTimeZoneFirst) {
    {
        // POSIX zone strings count the offset westwards, so "UTC-2" lies east of UTC. Local 02:00
        // on the first day is therefore timestamp 0, and 01:59:59.5 is -0.5 s, rounded down to -1.
        const ScopedTimeZone zone("UTC-2");  // two hours ahead of UTC
        EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(local_days{year{1970} / January / 1} + hours{2}), 0.0);
        EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(local_days{year{1970} / January / 1} + hours{1} +
                                                          minutes{59} + milliseconds{59500}),
                  -1.0);
    }
    {
        // Summer time runs from the last Sunday of March to the last Sunday of October. Noon is
        // 10:00 UTC in July but 11:00 in January, so the offset has to be the one valid on the
        // given date, not today's.
        const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");  // one hour ahead, two in summer
        EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(local_days{year{2023} / July / 1} + hours{12}),
                  KavoGameUtility::ConvertToUnixTimestamp(sys_days{year{2023} / July / 1} + hours{10}));
        EXPECT_EQ(KavoGameUtility::ConvertToUnixTimestamp(local_days{year{2023} / January / 1} + hours{12}),
                  KavoGameUtility::ConvertToUnixTimestamp(sys_days{year{2023} / January / 1} + hours{11}));
    }
}

// ---------------------------------------------------------------- device identifier

constexpr const char* kSecure = "android.provider.Settings$Secure";

class DeviceIdentifierTest : public testing::Test {
protected:
    // The process id and the test's name keep the folders of test processes running side by side
    // apart.
    DeviceIdentifierTest()
        : m_dir(std::filesystem::temp_directory_path() /
                ("kavo_device_id_" + std::to_string(getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(m_dir);
    }
    ~DeviceIdentifierTest() override {
        // The installed phone's getString callback holds this fixture's address, so the bridge is
        // taken out before the fixture goes.
        engine::Platform::SetBridge(nullptr);
        std::filesystem::remove_all(m_dir);
    }

    // A phone whose secure setting "ANDROID_ID" reads as `id`, recording the resolver and name
    // that getString was given.
    std::shared_ptr<engine::FakePlatformBridge> InstallPhone(engine::BridgeValue id) {
        // Builds the chain the lookup walks: the player's current activity gives the content
        // resolver, which goes to getString together with the value of the ANDROID_ID field.
        auto phone = std::make_shared<engine::FakePlatformBridge>();
        auto activity = phone->NewObject("android.app.Activity");
        auto resolver = phone->NewObject("android.content.ContentResolver");
        phone->SetStaticField(engine::PlatformBridge::kPlayerClass, "currentActivity", activity);
        phone->SetMethod("android.app.Activity", "getContentResolver", [resolver](const auto&) { return resolver; });
        phone->SetStaticField(kSecure, "ANDROID_ID", std::string("android_id"));
        // Resolver and id are captured by value because the callback runs after this function has
        // returned. The argument count is checked before either argument is read.
        phone->SetStaticMethod(kSecure, "getString", [this, resolver, id](const std::vector<engine::BridgeValue>& args) {
            m_getStringResolverMatched = args.size() == 2 && engine::AsObject(args[0]) == resolver;
            const std::string* name = args.size() == 2 ? engine::AsString(args[1]) : nullptr;
            m_getStringName = name ? *name : "";
            return id;
        });
        engine::Platform::SetBridge(phone);
        return phone;
    }

    std::filesystem::path WriteAddressFile(const std::string& text) const {
        const std::filesystem::path path = m_dir / "address";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed out.
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path MissingFile() const { return m_dir / "missing"; }

    std::filesystem::path m_dir;
    bool m_getStringResolverMatched = false;
    std::string m_getStringName;
};

TEST_F(DeviceIdentifierTest, ThePlatformsSecureSettingIsReturnedUnchanged) {
    // The id has a colon and mixed case, which must both survive: colons are stripped from
    // hardware addresses only. A readable address file is supplied as well, to show that the
    // setting wins.
    const auto phone = InstallPhone(std::string("9774d56D:682e549c"));
    EXPECT_EQ(KavoGameUtility::GetDeviceUniqueIdentifier(WriteAddressFile("aa:bb:cc:dd:ee:ff\n")),
              "9774d56D:682e549c");
    EXPECT_TRUE(m_getStringResolverMatched);
    EXPECT_EQ(m_getStringName, "android_id");
    // Compares the whole call log, so an extra, repeated or reordered call to the phone fails the
    // test.
    EXPECT_EQ(phone->Calls(), (std::vector<std::string>{
                                  std::string(engine::PlatformBridge::kPlayerClass) + ".currentActivity",
                                  "android.app.Activity.getContentResolver",
                                  std::string(kSecure) + ".ANDROID_ID",
                                  std::string(kSecure) + ".getString",
                              }));
}

TEST_F(DeviceIdentifierTest, WithoutASecureSettingTheHardwareAddressLosesItsColons) {
    // An empty text and an empty value both count as having no setting.
    for (const engine::BridgeValue& none : {engine::BridgeValue(std::string()), engine::BridgeValue()}) {
        InstallPhone(none);
        engine::LogCapture log;
        // Only the first line is used and its letter case stays: seventeen characters lose five
        // colons and leave twelve.
        EXPECT_EQ(KavoGameUtility::GetDeviceUniqueIdentifier(WriteAddressFile("A4:5e:60:01:ff:0C\nsecond line\n")),
                  "A45e6001ff0C");
        // Falling back to the file is a normal path and logs nothing.
        EXPECT_EQ(log.Entries().size(), 0u);
    }
}

TEST_F(DeviceIdentifierTest, AMissingAddressFileGivesThirtyTwoZerosAndOneErrorLine) {
    InstallPhone(std::string());
    engine::LogCapture log;
    EXPECT_EQ(KavoGameUtility::GetDeviceUniqueIdentifier(MissingFile()), "00000000000000000000000000000000");
    // Stops the test here if nothing was logged, before the entry at index 0 is read.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "Error : " + MissingFile().string() + ": No such file or directory");
}

TEST_F(DeviceIdentifierTest, AnEmptyAddressFileKeepsTheZeros) {
    InstallPhone(std::string());
    engine::LogCapture log;
    // The file opens, so there is no error to log, but its first line holds no address. The second
    // call shows that later lines are not tried in its place.
    EXPECT_EQ(KavoGameUtility::GetDeviceUniqueIdentifier(WriteAddressFile("")), std::string(32, '0'));
    EXPECT_EQ(KavoGameUtility::GetDeviceUniqueIdentifier(WriteAddressFile("\nsecond\n")), std::string(32, '0'));
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(DeviceIdentifierTest, AnAddressThatCannotBeReadKeepsTheZerosWithAnErrorLine) {
    InstallPhone(std::string());
    engine::LogCapture log;
    // On Linux a folder can be opened for reading while the read itself fails, which makes this a
    // different failure from a missing file.
    EXPECT_EQ(KavoGameUtility::GetDeviceUniqueIdentifier(m_dir), std::string(32, '0'));  // a folder
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(DeviceIdentifierTest, TheDesktopBridgeHasNoSecureSettingSoTheAddressFileIsRead) {
    // With no bridge installed the desktop one answers, and the lookup goes straight on to the
    // address file.
    engine::Platform::SetBridge(nullptr);
    EXPECT_EQ(KavoGameUtility::GetDeviceUniqueIdentifier(WriteAddressFile("00:1a:2b:3c:4d:5e\n")), "001a2b3c4d5e");
    EXPECT_STREQ(KavoGameUtility::WIFI_ADDRESS_FILE, "/sys/class/net/wlan0/address");
}

// ---------------------------------------------------------------- UI under the pointer

TEST(KavoGameUtilityRaycastTest, ListsTheElementsUnderThePointerTopmostFirst) {
    engine::World world;
    world.GetInput().SetScreen(1280, 720, 300.0f);  // one pixel per canvas unit
    engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
    // Each box is 100 units wide and high around the given centre, measured from the middle of its
    // parent. The Image gives the pointer something to hit.
    const auto box = [&](const char* name, engine::Transform& parent, glm::vec2 center) {
        engine::GameObject& object = world.CreateUIObject(name, &parent);
        auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition(center);
        object.AddComponent<engine::Image>();
        return &object;
    };
    engine::GameObject* back = box("Back", canvas.GetTransform(), {0.0f, 0.0f});
    // As a child of Back it is drawn later and so lies on top, which is why it must come first in
    // the results.
    box("Front", back->GetTransform(), {20.0f, 0.0f});
    box("Aside", canvas.GetTransform(), {300.0f, 0.0f});

    const auto namesAt = [&](glm::vec2 pixel) {
        // The world has to step once after the move before the new pointer position is queried.
        world.GetInput().MoveTo(pixel);
        world.Step();
        std::vector<std::string> names;
        for (const engine::RaycastResult& hit : KavoGameUtility::GetEventSystemRaycastResults())
            names.push_back(hit.gameObject->Name());
        return names;
    };
    // The canvas centre is pixel (640, 360), so Back spans x 590 to 690, Front 610 to 710 and
    // Aside 890 to 990. Pixel 660 is inside both Front and Back, while 600 is left of Front.
    EXPECT_EQ(namesAt({660.0f, 360.0f}), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(namesAt({600.0f, 360.0f}), (std::vector<std::string>{"Back"}));
    EXPECT_EQ(namesAt({940.0f, 380.0f}), (std::vector<std::string>{"Aside"}));
    EXPECT_TRUE(namesAt({10.0f, 10.0f}).empty());
}

TEST(KavoGameUtilityRaycastTest, WithoutAWorldThereIsNothingUnderThePointer) {
    EXPECT_TRUE(KavoGameUtility::GetEventSystemRaycastResults().empty());
}

// ---------------------------------------------------------------- cloning UI elements

class RankRowStub : public engine::Component {};

class CreateUIObjsTest : public testing::Test {
protected:
    CreateUIObjsTest() {
        // The row is registered as a template because cloning needs one to build from. Its Label
        // child lets a test see that the whole object is copied and not just the component.
        world.RegisterTemplate("UI/RankRow", [](engine::World& w) -> engine::GameObject& {
            engine::GameObject& row = w.CreateUIObject("RankRow");
            row.AddComponent<RankRowStub>();
            w.CreateUIObject("Label", &row.GetTransform());
            return row;
        });
        board = &world.CreateUIObject("Board");
        // Board, Rows and the unit get different offsets, so a clone placed by world position
        // would not land where one placed by local position does.
        board->GetTransform().SetLocalPosition({300.0f, 0.0f, 0.0f});
        unitRoot = &world.CreateUIObject("Rows", &board->GetTransform());
        unitRoot->GetTransform().SetLocalPosition({0.0f, -50.0f, 0.0f});
        unit = world.Instantiate("UI/RankRow", &board->GetTransform());
        unit->GetTransform().SetLocalPosition({5.0f, 6.0f, 0.0f});
        unit->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        unit->SetActive(false);  // the template row stays hidden
    }

    engine::World world;
    engine::GameObject* board = nullptr;
    engine::GameObject* unitRoot = nullptr;
    engine::GameObject* unit = nullptr;
};

TEST_F(CreateUIObjsTest, ClonesAreActiveChildrenOfTheParentWithTheUnitsLocalPlacement) {
    const auto rows = KavoGameUtility::CreateUIObjs(&unitRoot->GetTransform(), *unit->GetComponent<RankRowStub>(), 5);
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_EQ(unitRoot->GetTransform().ChildCount(), 5);
    std::set<const RankRowStub*> distinct;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rows[i]);
        const engine::GameObject& row = rows[i]->GetGameObject();
        // The unit is inactive, so the clones must be switched on explicitly, and their parents
        // must be active too.
        EXPECT_TRUE(row.ActiveInHierarchy());
        EXPECT_EQ(&row.GetTransform(), unitRoot->GetTransform().GetChild(static_cast<int>(i)));  // in order
        EXPECT_EQ(row.GetTransform().LocalPosition(), glm::vec3(5.0f, 6.0f, 0.0f));
        EXPECT_EQ(row.GetTransform().LocalScale(), glm::vec3(2.0f, 2.0f, 1.0f));
        // Board (300, 0) plus Rows (0, -50) plus the unit's own (5, 6) gives (305, -44). The unit
        // itself stands at (305, 6), as its parent is the board.
        EXPECT_EQ(row.GetTransform().Position(), glm::vec3(305.0f, -44.0f, 0.0f));
        EXPECT_EQ(row.GetTransform().ChildCount(), 1);
        distinct.insert(rows[i].Get());
    }
    // Five different components: no clone is listed twice, and the unit is not handed out as one
    // of its own copies.
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_FALSE(distinct.contains(unit->GetComponent<RankRowStub>()));
    EXPECT_FALSE(unit->ActiveSelf());
}

TEST_F(CreateUIObjsTest, WithoutAParentTheClonesAreRootObjects) {
    const auto rows = KavoGameUtility::CreateUIObjs<RankRowStub>(nullptr, *unit->GetComponent<RankRowStub>(), 2);
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        // A null parent means the top level of the world, not the unit's own parent.
        EXPECT_EQ(row->GetTransform().Parent(), nullptr);
        EXPECT_TRUE(row->GetGameObject().ActiveSelf());
    }
}

TEST_F(CreateUIObjsTest, NoCountGivesAnEmptyList) {
    const RankRowStub& stub = *unit->GetComponent<RankRowStub>();
    // Taken before the calls, so an object that was created and then left out of the list would
    // show up in the count.
    const int objects = world.ObjectCount();
    EXPECT_TRUE(KavoGameUtility::CreateUIObjs(&unitRoot->GetTransform(), stub, 0).empty());
    // A negative count acts as zero. Turned into an unsigned size it would be enormous.
    EXPECT_TRUE(KavoGameUtility::CreateUIObjs(&unitRoot->GetTransform(), stub, -3).empty());
    EXPECT_EQ(world.ObjectCount(), objects);
}

TEST_F(CreateUIObjsTest, AUnitBuiltByHandCannotBeClonedAndGivesAnEmptyList) {
    // Made directly in the world and not through Instantiate, so there is no template to build
    // copies from.
    engine::GameObject& handMade = world.CreateUIObject("HandMade");
    const RankRowStub& stub = handMade.AddComponent<RankRowStub>();
    engine::LogCapture log;
    EXPECT_TRUE(KavoGameUtility::CreateUIObjs(&unitRoot->GetTransform(), stub, 3).empty());
    // One error for the whole call, not one for each of the three clones asked for.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
