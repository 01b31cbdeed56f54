/*
 * Writes pattern files into a temporary asset folder, has the map manager build them and checks
 * the resulting objects, the pool and the log. A pattern is a JSON array of units; its root gets a
 * child for each unit that can be built, and its end marker tells where the next pattern may
 * start. CreatePatten builds a single pattern, CreateMap lays several along an axis and remembers
 * their roots, and Reset returns their units to the pool and destroys those roots. Files have to
 * be written before the manager is asked for them, and tests run a Step after Reset before looking
 * for what is gone.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"
#include "game/level/base_pattern.h"
#include "game/level/map_pattern.h"
#include "game/level/map_pattern_mgr.h"
#include "game/scenes/pattern_templates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using Kavo::Singleton;
using Kavo::Pool::PoolManager;

namespace {

const std::string kObstacle = "Obstacle";

// A unit that keeps the settings it was given.
class RecordingPattern : public BasePattern {
public:
    // Hands back exactly what InitPackData received, so a test can see that a unit's PackData
    // field reached its component.
    std::string PackData() const override { return m_data; }
    void InitPackData(const std::string& dataStr) override { m_data = dataStr; }

private:
    std::string m_data;
};

// The braces form a list of pairs that each begin with a string, which nlohmann::json turns into
// an object and not an array.
nlohmann::json Unit(const std::string& name, const glm::vec3& pos, const glm::vec3& rotation = glm::vec3(0.0f)) {
    return {{"UnitName", name},
            {"Pos", {{"x", pos.x}, {"y", pos.y}, {"z", pos.z}}},
            {"Rotation", {{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}}},
            {"PackData", ""}};
}

// The tolerance holds for each component by itself, and a NaN fails it because comparisons with
// NaN are false.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-4f))); }

class MapPatternTest : public ::testing::Test {
protected:
    MapPatternTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run in parallel out of each other's
        // folders.
        m_dir = fs::temp_directory_path() / ("map_pattern_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        // A folder left by an earlier process with the same id could otherwise supply stale
        // pattern files.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "MapPattern");
        engine::Log::SetConsoleEnabled(false);
        engine::WorldConfig config;
        config.assetsDir = m_dir;
        world = std::make_unique<engine::World>(config);
        RegisterPatternTemplates(*world);
        mgr = &world->CreateGameObject("MapPatternMgr").AddComponent<MapPatternMgr>();
        start = &world->CreateGameObject("Start").GetTransform();
        mapRoot = &world->CreateGameObject("Map").GetTransform();
    }
    ~MapPatternTest() override {
        // The world is declared before the log and would outlive it if left to the members' own
        // destruction. Resetting it here takes it down while the capture and the folder still
        // exist and the console is still silent.
        world.reset();
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(m_dir);
    }

    void WritePatternText(int idx, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on file
        // before the manager reads it. An existing pattern with the same index is overwritten.
        std::ofstream(m_dir / "MapPattern" / ("Pattern" + std::to_string(idx) + ".json")) << text;
    }
    void WritePattern(int idx, const std::vector<nlohmann::json>& units) {
        WritePatternText(idx, nlohmann::json(units).dump());
    }
    // A pattern of `obstacles` obstacles in a row, ending at `end`.
    void WriteRow(int idx, int obstacles, const glm::vec3& end) {
        std::vector<nlohmann::json> units;
        // Two obstacles land at z 1 and 2, and the end marker comes after them, so the root gets
        // obstacles + 1 children.
        for (int i = 0; i < obstacles; ++i) units.push_back(Unit(kObstacle, {0.0f, 0.0f, 1.0f + i}));
        units.push_back(Unit("EndPos", end));
        WritePattern(idx, units);
    }

    static PoolManager& Pools() { return Singleton<PoolManager>::Instance(); }
    // Every root object of the world whose name starts with "Pattern".
    std::vector<GameObject*> PatternObjects() const {
        std::vector<GameObject*> found;
        for (GameObject* root : world->RootObjects())
            if (root->Name().starts_with("Pattern") && !root->IsDestroyPending()) found.push_back(root);
        // Laid patterns hang under mapRoot and are not roots themselves, so the two loops never
        // find the same object. Together they also catch a pattern that was built but not laid.
        for (engine::Transform* child : mapRoot->Children())
            if (!child->GetGameObject().IsDestroyPending()) found.push_back(&child->GetGameObject());
        return found;
    }
    // An index past the end throws from at(), which gtest reports as a failure of the test.
    glm::vec3 RootPosition(size_t i) const { return mgr->PatternRoots().at(i)->GetTransform().Position(); }

    std::unique_ptr<engine::World> world;
    engine::LogCapture log;
    // The world owns what these three pointers refer to, so they are invalid once it has been
    // reset.
    MapPatternMgr* mgr = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* mapRoot = nullptr;

private:
    fs::path m_dir;
};

TEST_F(MapPatternTest, CreatePattenBuildsEachKnownUnitUnderANewRoot) {
    // Other tests build this unit from RegisterPatternTemplates; here the later registration has
    // to win, or the unit has no RecordingPattern to read.
    world->RegisterTemplate(kObstacle, [](engine::World& w) -> GameObject& {
        GameObject& unit = w.CreateGameObject("Obstacle");
        unit.AddComponent<RecordingPattern>();
        return unit;
    });
    nlohmann::json obstacle = Unit(kObstacle, {1.0f, 0.0f, 2.0f}, {0.0f, 90.0f, 0.0f});
    obstacle["PackData"] = "speed=2";
    // Coin is not a known unit, so it stays in Datas but builds no object: three units, two
    // children. The end marker leaves out x, y and Rotation, which then count as zero.
    WritePattern(3, {obstacle, Unit("Coin", {0.0f, 0.0f, 4.0f}), {{"UnitName", "EndPos"}, {"Pos", {{"z", 10}}}}});

    MapPattern* pattern = mgr->CreatePatten(3);
    ASSERT_NE(pattern, nullptr);
    const engine::Transform& root = pattern->GetTransform();
    EXPECT_EQ(pattern->GetGameObject().Name(), "Pattern3");
    EXPECT_EQ(root.Parent(), nullptr);
    // A pattern built on its own is not remembered by the manager, so a later Reset leaves it
    // standing.
    EXPECT_TRUE(mgr->PatternRoots().empty());
    ASSERT_EQ(pattern->Datas().size(), 3u);
    EXPECT_EQ(pattern->Datas()[1].UnitName, "Coin");

    ASSERT_EQ(root.ChildCount(), 2);
    const engine::Transform& unit = *root.GetChild(0);
    EXPECT_TRUE(Near(unit.LocalPosition(), {1.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(Near(unit.LocalEulerAngles(), {0.0f, 90.0f, 0.0f}));
    EXPECT_EQ(unit.GetGameObject().GetComponent<RecordingPattern>()->PackData(), "speed=2");
    EXPECT_EQ(Pools().GetAllObjs(kObstacle).front().Get(), &unit.GetGameObject());

    ASSERT_NE(pattern->EndPos(), nullptr);
    EXPECT_EQ(pattern->EndPos(), &root.GetChild(1)->GetGameObject());
    EXPECT_EQ(pattern->EndPos()->Name(), "EndPos");
    EXPECT_TRUE(Near(pattern->EndPos()->GetTransform().LocalPosition(), {0.0f, 0.0f, 10.0f}));
    EXPECT_TRUE(Near(pattern->EndPos()->GetTransform().LocalEulerAngles(), glm::vec3(0.0f)));

    // The pool is set up on first use, and the warning must appear once. The unknown Coin does not
    // count as an error.
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "[PoolManager] - Pool \"Obstacle\" doesn't exist. Register a new \"Obstacle\" pool with initial "
                        "size 1."),
              1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MapPatternTest, AMissingOrBrokenPatternWritesOneErrorAndBuildsNothing) {
    const std::string broken = "broken pattern MapPattern/Pattern4: ";
    // Column 23 is one past the 22 characters of the cut-off text. 1e39 fits a double but not a
    // float, whose limit is about 3.4e38, so it is reported for its field. 1e400 and -1e999 exceed
    // even a double, so the parser fails before any field is looked at. Units are numbered from 0,
    // which makes the 3 in second place unit 1.
    const struct {
        std::optional<std::string> text;
        std::string error;  // a prefix for the reader's own wording
    } cases[] = {
        {std::nullopt, "no this pattern idx = 4 can load"},
        {R"([{"UnitName": "EndPos")", broken + "not valid JSON: parse error at line 1, column 23"},
        {R"({"UnitName": "EndPos"})", broken + "the text is an object, not an array of units"},
        {R"([{"UnitName": "EndPos"}, 3])", broken + "unit 1: it is 3, not an object"},
        {R"([{"UnitName": 5}])", broken + "unit 0: field \"UnitName\" is 5, not a string"},
        {R"([{"UnitName": "Obstacle", "Pos": [1, 2, 3]}])", broken + "unit 0: field \"Pos\" is an array, not an object"},
        {R"([{"UnitName": "Obstacle", "Rotation": {"y": "90"}}])",
         broken + "unit 0: field \"Rotation.y\" is a string, not a number"},
        {R"([{"UnitName": "EndPos", "Pos": {"z": 1e39}}])", broken + "unit 0: field \"Pos.z\" is 1e+39, out of range"},
        {R"([{"UnitName": "EndPos", "Pos": {"z": 1e400}}])", broken + "cannot be read: number overflow parsing '1e400'"},
        {R"([{"UnitName": "EndPos", "Skip": -1e999}])", broken + "cannot be read: number overflow parsing '-1e999'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // The row without text has to come first: each later row writes Pattern4.json, which then
        // stays in the folder.
        if (c.text) WritePatternText(4, *c.text);
        const int objects = world->ObjectCount();
        log.Clear();

        EXPECT_EQ(mgr->CreatePatten(4), nullptr);
        // back() needs at least one entry, hence the assert. It takes the latest entry of whatever
        // level, so the error must also be the last thing logged.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Entries().back().message.starts_with(c.error)) << log.Entries().back().message;
        // Compared without a Step in between, so even a valid unit ahead of the broken one must
        // leave no object behind.
        EXPECT_EQ(world->ObjectCount(), objects);
    }
}

TEST_F(MapPatternTest, CreateMapLaysPatternsEndToEndOnTheAxisThroughTheOrigin) {
    const glm::vec3 end{4.0f, 6.0f, 10.0f};
    WriteRow(0, 1, end);
    WriteRow(1, 1, end);
    // A map root away from the origin shows that patterns are placed in world space; local
    // placement would shift them by 1, 2 and 3.
    mapRoot->SetPosition({1.0f, 2.0f, 3.0f});
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        glm::vec3 from{7.0f, 5.0f, 7.0f};
        // The start lies off the axis in the other two coordinates, and those must be ignored for
        // the patterns to lie on the axis itself.
        from[axis] = 0.0f;
        start->SetPosition(from);
        mgr->Reset();

        // The cast needs the enumerators numbered like the vector's components: 0 for x, 1 for y,
        // 2 for z.
        mgr->CreateMap({0, 1}, *start, static_cast<PatternExtendType>(axis), 100.0f, mapRoot);
        ASSERT_EQ(mgr->PatternRoots().size(), 2u);
        EXPECT_EQ(mgr->PatternRoots()[1]->GetTransform().Parent(), mapRoot);
        EXPECT_TRUE(Near(RootPosition(0), glm::vec3(0.0f)));
        glm::vec3 second = RootPosition(1);
        // The gap after the end marker may be from 3 to 6. On z, with the end at 10, the second
        // pattern starts between 13 and 16; on x, with the end at 4, between 7 and 10.
        EXPECT_GE(second[axis], end[axis] + 3.0f);
        EXPECT_LE(second[axis], end[axis] + 6.0f);
        second[axis] = 0.0f;
        EXPECT_TRUE(Near(second, glm::vec3(0.0f)));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The cursor is tested before each pattern, so the last one laid may reach past the extent.
TEST_F(MapPatternTest, CreateMapStartsPatternsOnlyBelowTheExtent) {
    WriteRow(0, 1, {0.0f, 0.0f, 10.0f});
    WriteRow(1, 1, {0.0f, 0.0f, 10.0f});
    // A cursor at 0 is not below 0, so nothing is laid. With an extent of 5 the first pattern
    // starts at 0, but the next could start at 13 at the earliest, so it is left out; with 100
    // both are laid.
    const struct {
        float startZ;
        float maxExtendValue;
        size_t laid;
    } cases[] = {{0.0f, 0.0f, 0}, {5.0f, -5.0f, 0}, {0.0f, 5.0f, 1}, {0.0f, 100.0f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxExtendValue);
        // Clears away the map of the row before, so that both counts belong to this row alone.
        mgr->Reset();
        world->Step();
        start->SetPosition({0.0f, 0.0f, c.startZ});
        mgr->CreateMap({0, 1}, *start, PatternExtendType::Extend_Z, c.maxExtendValue, mapRoot);
        EXPECT_EQ(mgr->PatternRoots().size(), c.laid);
        EXPECT_EQ(PatternObjects().size(), c.laid);
    }
}

TEST_F(MapPatternTest, CreateMapSkipsAMissingIndexWithoutAGapAndAPatternWithoutAnEnd) {
    WriteRow(0, 1, {0.0f, 0.0f, 10.0f});
    WriteRow(1, 1, {0.0f, 0.0f, 10.0f});
    WritePattern(2, {Unit(kObstacle, {0.0f, 0.0f, 1.0f})});

    // Pattern 2 has no end marker and 9 has no file. Neither moves the cursor, so pattern 0 still
    // starts at 0 and pattern 1 follows it as if they were neighbours in the list.
    mgr->CreateMap({2, 0, 9, 1}, *start, PatternExtendType::Extend_Z, 100.0f, mapRoot);
    world->Step();
    ASSERT_EQ(mgr->PatternRoots().size(), 2u);
    EXPECT_EQ(mgr->PatternRoots()[0]->Name(), "Pattern0");
    EXPECT_EQ(mgr->PatternRoots()[1]->Name(), "Pattern1");
    EXPECT_EQ(RootPosition(0).z, 0.0f);
    EXPECT_GE(RootPosition(1).z, 13.0f);
    EXPECT_LE(RootPosition(1).z, 16.0f);
    EXPECT_EQ(PatternObjects().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error, "broken pattern MapPattern/Pattern2: no EndPos unit, so it is not laid"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no this pattern idx = 9 can load"), 1);
    // The skipped pattern's obstacle went back to its pool and was taken again.
    EXPECT_EQ(Pools().GetAllObjs(kObstacle).size(), 2u);
}

TEST_F(MapPatternTest, ResetParksThePooledUnitsBeforeDestroyingThePatterns) {
    WriteRow(0, 2, {0.0f, 0.0f, 10.0f});
    WriteRow(1, 2, {0.0f, 0.0f, 10.0f});
    mgr->CreateMap({0, 1}, *start, PatternExtendType::Extend_Z, 100.0f, mapRoot);
    ASSERT_EQ(Pools().GetAllObjs(kObstacle).size(), 4u);

    // The units are children of the patterns and would be destroyed with them, leaving dead
    // entries in the pool, so they are moved under the pool's own object first.
    mgr->Reset();
    world->Step();
    EXPECT_TRUE(mgr->PatternRoots().empty());
    EXPECT_TRUE(PatternObjects().empty());
    const auto& listed = Pools().GetAllObjs(kObstacle);
    ASSERT_EQ(listed.size(), 4u);
    for (const Ref<GameObject>& unit : listed) {
        ASSERT_TRUE(unit);
        EXPECT_FALSE(unit->IsDestroyPending());
        EXPECT_FALSE(unit->ActiveSelf());
        EXPECT_EQ(unit->GetTransform().Parent()->GetGameObject().Name(), "[Pool] Obstacle");
    }

    // The second map needs four units and takes the parked ones, so the pool does not grow.
    mgr->CreateMap({0, 1}, *start, PatternExtendType::Extend_Z, 100.0f, mapRoot);
    EXPECT_EQ(Pools().GetAllObjs(kObstacle).size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MapPatternTest, ResetLeavesUnitsThatThePoolHasSinceHandedToAnotherPattern) {
    WriteRow(0, 2, {0.0f, 0.0f, 10.0f});
    mgr->CreateMap({0}, *start, PatternExtendType::Extend_Z, 100.0f, mapRoot);
    // Parks the map's two units while the manager still remembers its root, so the preview picks
    // up the same two.
    Pools().RecoverAllPools();
    MapPattern* preview = mgr->CreatePatten(0);
    ASSERT_NE(preview, nullptr);

    mgr->Reset();
    world->Step();
    // Two obstacles and the end marker. Had Reset parked units by its own old record, the preview
    // would have lost its obstacles.
    ASSERT_EQ(preview->GetTransform().ChildCount(), 3);
    for (const Ref<GameObject>& unit : Pools().GetAllObjs(kObstacle)) {
        EXPECT_TRUE(unit->ActiveSelf());
        EXPECT_EQ(unit->GetTransform().Parent(), &preview->GetTransform());
    }
}

TEST_F(MapPatternTest, CreateMapForgetsTheRootsOfTheMapBefore) {
    WriteRow(0, 1, {0.0f, 0.0f, 10.0f});
    mgr->CreateMap({0}, *start, PatternExtendType::Extend_Z, 100.0f, mapRoot);
    // Kept as a Ref of its own, because the next CreateMap replaces the list it comes from.
    const Ref<GameObject> first = mgr->PatternRoots().front();
    // With no Reset in between, the first map drops out of the list but is not destroyed. The
    // Reset below then removes just the second, so a caller has to reset before laying a new map
    // if the old one is to go.
    mgr->CreateMap({0}, *start, PatternExtendType::Extend_Z, 100.0f, mapRoot);
    mgr->Reset();
    world->Step();
    EXPECT_TRUE(first);
    EXPECT_EQ(PatternObjects().size(), 1u);
}

TEST_F(MapPatternTest, TheEditorPreviewBuildsTheDebugPatternAndSaysSo) {
    WriteRow(1, 1, {0.0f, 0.0f, 10.0f});
    mgr->DebugPatternIdx = 1;
    mgr->EditorLoadPattern();
    EXPECT_EQ(log.Count(LogLevel::Info, "Load pattern 1 finish"), 1);
    // The log is not cleared between the previews; the index in each message keeps them apart. A
    // pattern that cannot be built must not be announced as finished.
    mgr->DebugPatternIdx = 2;
    mgr->EditorLoadPattern();
    EXPECT_EQ(log.Count(LogLevel::Info, "Load pattern 2 finish"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "no this pattern idx = 2 can load"), 1);
}

}  // namespace
