/*
 * Checks how JSON text becomes typed records and how the database manager loads and hands out its
 * tables. The first tests feed text straight into a table and look at record order, defaults,
 * field types and the error lines logged for bad input. The manager tests write table files into a
 * folder of their own, point a world's assets directory at it and then call Initialize. A load
 * either yields the records of its text or fails with one error line and an empty table.
 */
#include "game/core/singleton.h"
#include "game/data/database_manager.h"
#include "game/data/dish_database.h"
#include "game/data/ingredient_database.h"
#include "game/data/recipe_database.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Kavo::Database;
using engine::LogCapture;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// Collects the keys in the order the table iterates over them, so tests can compare the order and
// not just the contents.
std::vector<std::string> Keys(const DishDatabase& table) {
    std::vector<std::string> keys;
    for (const auto& [key, dish] : table.GetAllData()) keys.push_back(key);
    return keys;
}

// Keeps only the error entries, in the order they were logged, so that lines of other levels do
// not disturb the counts.
std::vector<std::string> ErrorLines(const LogCapture& capture) {
    std::vector<std::string> lines;
    for (const auto& entry : capture.Entries())
        if (entry.level == LogLevel::Error) lines.push_back(entry.message);
    return lines;
}

// "dish_b" stands before "dish_a" on purpose: a table that sorted its keys would give the reverse
// order.
const char* kTwoDishes = R"({
  "dish_b": {"key": "dish_b", "name": "B", "recipeType": "rec_x", "keyIngredient": "ing_1"},
  "dish_a": {"key": "dish_a", "name": "A", "recipeType": "rec_x", "keyIngredient": "ing_2"}
})";

TEST(DishTableTest, RecordsKeepTheMemberOrderOfTheText) {
    engine::World world;
    DishDatabase table;
    ASSERT_TRUE(table.LoadFromText(R"({"zeta": {}, "alpha": {}, "mu": {}, "beta": {}})"));
    EXPECT_EQ(Keys(table), (std::vector<std::string>{"zeta", "alpha", "mu", "beta"}));
}

// Field values are checked by member name, and a member the record does not know is ignored even
// when it holds an array. A record may leave out any field: strings then stay empty and numbers
// stay zero.
TEST(DishTableTest, EveryFieldReadsByNameAndMissingOnesKeepTheirDefaults) {
    engine::World world;
    DishDatabase table;
    ASSERT_TRUE(table.LoadFromText(R"({
      "dish_full": {"key": "k", "name": "Full", "imageName": "img", "constrained": "c", "recipeType": "rec_x",
                    "keyIngredient": "a;b", "optionalIngredient": "o", "lastIngredient": "l",
                    "flavorSalt": 1, "flavorSweet": 2.5, "flavorSour": 3, "flavorSavory": 4,
                    "foodVegetable": 5, "foodFruit": 6, "foodGrain": 7, "foodMeat": 8, "foodDairy": 9,
                    "foodSeafood": 10, "foodSoy": 11, "special": "s", "container": "bowl",
                    "IngredientDatas": ["x"], "unknownMember": [1, 2]},
      "dish_sparse": {"name": "Sparse"}
    })"));
    const auto full = table.GetData("dish_full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->key, "k");
    EXPECT_EQ(full->imageName, "img");
    EXPECT_EQ(full->constrained, "c");
    EXPECT_EQ(full->keyIngredient, "a;b");
    EXPECT_EQ(full->optionalIngredient, "o");
    EXPECT_EQ(full->lastIngredient, "l");
    EXPECT_FLOAT_EQ(full->flavorSweet, 2.5f);
    EXPECT_FLOAT_EQ(full->foodSoy, 11.0f);
    EXPECT_EQ(full->container, "bowl");
    EXPECT_EQ(full->IngredientDatas, (std::vector<std::string>{"x"}));
    // The list is rebuilt from keyIngredient, so the "x" read from the text gives way to the two
    // pieces of "a;b".
    full->TransferDynamicData();
    EXPECT_EQ(full->IngredientDatas, (std::vector<std::string>{"a", "b"}));

    const auto sparse = table.GetData("dish_sparse");
    ASSERT_NE(sparse, nullptr);
    EXPECT_EQ(sparse->name, "Sparse");
    EXPECT_EQ(sparse->recipeType, "");
    EXPECT_EQ(sparse->keyIngredient, "");
    EXPECT_FLOAT_EQ(sparse->flavorSalt, 0.0f);
    // With no key ingredient there is nothing to split, and the list comes out empty.
    sparse->TransferDynamicData();
    EXPECT_TRUE(sparse->IngredientDatas.empty());
}

// The lookup key is the name of the member in the outer object. The record's own key field is
// plain data and may differ without making the record reachable under it.
TEST(DishTableTest, RecordsAreFoundByMemberNameNotByTheirKeyField) {
    engine::World world;
    DishDatabase table;
    ASSERT_TRUE(table.LoadFromText(R"({"dish_member": {"key": "dish_field", "name": "Member"}})"));
    ASSERT_NE(table.GetData("dish_member"), nullptr);
    EXPECT_EQ(table.GetData("dish_member")->name, "Member");
    EXPECT_EQ(table.GetData("dish_field"), nullptr);
}

TEST(DishTableTest, KeyIngredientsSplitAtSemicolonsWithoutTrimming) {
    struct Case {
        const char* keyIngredient;
        std::vector<std::string> expected;
    };
    // Empty pieces are dropped but spaces are kept, so "ing_a; ing_b" gives a second name with a
    // leading space, which would not match the key "ing_b".
    const Case cases[] = {
        {"ing_a;;ing_b;", {"ing_a", "ing_b"}},
        {"ing_a; ing_b", {"ing_a", " ing_b"}},
        {";ing_a", {"ing_a"}},
        {"ing_a", {"ing_a"}},
        {"", {}},
        {";;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyIngredient);
        DishData dish;
        // A leftover entry shows that the transfer replaces the list and does not append to it,
        // also when the result is empty.
        dish.IngredientDatas = {"stale"};
        dish.keyIngredient = c.keyIngredient;
        dish.TransferDynamicData();
        EXPECT_EQ(dish.IngredientDatas, c.expected);
    }
}

TEST(TableLoadTest, IngredientAndRecipeRecordsReadTheirFields) {
    engine::World world;
    IngredientDatabase ingredients;
    ASSERT_TRUE(ingredients.LoadFromText(
        R"({"ing_a": {"key": "ing_a", "name": "Apple", "imageName": "ing_a", "judgeGroup": "fruit", "rarity": 3, "desc": "Red"}})"));
    const auto apple = ingredients.GetData("ing_a");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->name, "Apple");
    EXPECT_EQ(apple->judgeGroup, "fruit");
    EXPECT_EQ(apple->rarity, 3);
    EXPECT_EQ(apple->desc, "Red");

    RecipeDatabase recipes;
    // "property_1" is the beginning of "property_10", so giving both different values shows that
    // names are matched whole. A negative rarity is accepted as it stands.
    ASSERT_TRUE(recipes.LoadFromText(
        R"({"rec_x": {"key": "rec_x", "rarity": -2, "name": "X", "property_1": "p1", "property_10": "p10", "desc": "d"}})"));
    const auto recipe = recipes.GetData("rec_x");
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->name, "X");
    EXPECT_EQ(recipe->rarity, -2);
    EXPECT_EQ(recipe->property_1, "p1");
    EXPECT_EQ(recipe->property_10, "p10");
    EXPECT_EQ(recipes.GetData("rec_y"), nullptr);
}

// A table that is not the described object fails with one error line naming the table and the
// fault, and leaves no records behind, also after an earlier good load.
TEST(TableLoadTest, BrokenTextFailsWithOneErrorLineAndNoRecords) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "Table DishDatabase: not valid JSON at line 1, column 1 (byte 0): "},
        {"{\n  \"dish_a\": {\"name\": \"A\",}\n}",
         "Table DishDatabase: not valid JSON at line 2, column 26 (byte 27): "},
        {"{\"dish_a\": {}} trailing", "Table DishDatabase: not valid JSON at line 1, column 18 (byte 17): "},
        {"[{\"name\": \"A\"}]", "Table DishDatabase: the text is an array, not an object of records"},
        {"\"DishDatabase\"", "Table DishDatabase: the text is a string, not an object of records"},
        {"{}", "Table DishDatabase: holds no records"},
        {R"({"dish_a": {}, "dish_b": "B"})", "Table DishDatabase, record \"dish_b\": the value is a string, not an object"},
        {R"({"dish_a": {"name": 5}})", "Table DishDatabase, record \"dish_a\": field \"name\" is 5, not a string"},
        {R"({"dish_a": {"flavorSalt": "1"}})",
         "Table DishDatabase, record \"dish_a\": field \"flavorSalt\" is a string, not a number"},
        {R"({"dish_a": {"keyIngredient": null}})",
         "Table DishDatabase, record \"dish_a\": field \"keyIngredient\" is null, not a string"},
        {R"({"dish_a": {"IngredientDatas": ["a", 1]}})",
         "Table DishDatabase, record \"dish_a\": field \"IngredientDatas\" is an array, not a list of strings"},
        {R"({"dish_a": {"flavorSalt": 1e400}})", "Table DishDatabase: cannot be read: number overflow parsing '1e400'"},
        {R"({"dish_a": {"name": "A", "ignored": [-1e999]}})",
         "Table DishDatabase: cannot be read: number overflow parsing '-1e999'"},
        {"1e400", "Table DishDatabase: cannot be read: number overflow parsing '1e400'"},
        {R"({"dish_a": {"flavorSalt": 1e39}})",
         "Table DishDatabase, record \"dish_a\": field \"flavorSalt\" is 1e+39, not a number in float range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::World world;
        DishDatabase table;
        // The table starts out with two good records, so the emptiness checked below shows that
        // the failed load cleared them.
        ASSERT_TRUE(table.LoadFromText(kTwoDishes));
        // Created after the good load, so that the count covers the second load alone.
        LogCapture capture;
        EXPECT_FALSE(table.LoadFromText(c.text));
        const std::vector<std::string> errors = ErrorLines(capture);
        // Stops the test when the count is wrong, because the next line indexes the first entry.
        ASSERT_EQ(errors.size(), 1u);
        // Only the beginning is compared, since for invalid JSON the parser's own wording follows
        // the position.
        EXPECT_TRUE(errors[0].starts_with(c.error)) << errors[0];
        EXPECT_TRUE(table.GetAllData().empty());
        EXPECT_EQ(table.GetData("dish_a"), nullptr);
    }
}

TEST(TableLoadTest, IntegerFieldsMustBeWhole32BitNumbers) {
    // One value with a fraction, one just above and one just below the 32-bit range, then two of
    // another type: a quoted digit and a boolean are not converted.
    const char* bad[] = {"2.5", "2147483648", "-2147483649", "\"3\"", "true"};
    for (const char* value : bad) {
        SCOPED_TRACE(value);
        engine::World world;
        IngredientDatabase table;
        LogCapture capture;
        // The value is pasted in unquoted, so "\"3\"" arrives as a JSON string and the others as
        // bare numbers or a boolean.
        EXPECT_FALSE(table.LoadFromText(std::string(R"({"ing_a": {"rarity": )") + value + "}}"));
        ASSERT_EQ(ErrorLines(capture).size(), 1u);
        EXPECT_NE(ErrorLines(capture)[0].find("field \"rarity\""), std::string::npos);
    }
    engine::World world;
    IngredientDatabase table;
    // Both ends of the 32-bit range must still load.
    ASSERT_TRUE(table.LoadFromText(R"({"ing_a": {"rarity": 2147483647}, "ing_b": {"rarity": -2147483648}})"));
    EXPECT_EQ(table.GetData("ing_a")->rarity, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(table.GetData("ing_b")->rarity, -2147483647 - 1);
}

// --- the manager, on table files in a folder of its own

class DatabaseManagerTest : public ::testing::Test {
protected:
    // The folder name holds the test name and the process id, so tests running in parallel
    // processes do not share files. Anything left by an earlier run under the same name is deleted
    // first. Console logging is switched off for the whole process, which is why TearDown has to
    // switch it on again.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("database_manager_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read right after. The file name is the table's name plus ".json".
    void WriteTable(const std::string& name, const std::string& text) { std::ofstream(dir / (name + ".json")) << text; }
    // Lays down a valid file for each of the three tables; a test that needs a fault overwrites or
    // deletes one afterwards.
    void WriteGoodTables() {
        WriteTable("DishDatabase", kTwoDishes);
        WriteTable("IngredientDatabase", R"({"ing_1": {"name": "One"}, "ing_2": {"name": "Two"}})");
        WriteTable("RecipeDatabase", R"({"rec_x": {"name": "X"}})");
    }
    // Points the world at the test's folder. The files have to be in place before Initialize runs,
    // not before the world is built.
    engine::WorldConfig Config() const {
        engine::WorldConfig config;
        config.assetsDir = dir;
        return config;
    }

    fs::path dir;
};

// Exposes the registration of a table for the replacement case.
class RegisteringManager : public DatabaseManager {
public:
    using DatabaseManager::RegisterDataType;
};

TEST_F(DatabaseManagerTest, InitializeLoadsTheThreeTablesAndHandsThemOutByType) {
    WriteGoodTables();
    engine::World world(Config());
    auto& manager = Kavo::Singleton<DatabaseManager>::Instance();
    // Before Initialize no table is registered, so asking for one gives null and not an empty
    // table.
    EXPECT_EQ(manager.GetDatabase<DishDatabase>(), nullptr);
    LogCapture capture;
    ASSERT_TRUE(manager.Initialize());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    ASSERT_NE(manager.GetDatabase<DishDatabase>(), nullptr);
    // The order of the file survives the way through the manager too.
    EXPECT_EQ(Keys(*manager.GetDatabase<DishDatabase>()), (std::vector<std::string>{"dish_b", "dish_a"}));
    ASSERT_NE(manager.GetDatabase<IngredientDatabase>(), nullptr);
    EXPECT_EQ(manager.GetDatabase<IngredientDatabase>()->GetData("ing_2")->name, "Two");
    ASSERT_NE(manager.GetDatabase<RecipeDatabase>(), nullptr);
    EXPECT_EQ(manager.GetDatabase<RecipeDatabase>()->GetData("rec_x")->name, "X");
    // The ids differ per table type; the manager keeps one table per id, so two types sharing an
    // id would push each other out.
    EXPECT_EQ(manager.GetDatabase<DishDatabase>()->TypeID(), 1u);
    EXPECT_EQ(manager.GetDatabase<IngredientDatabase>()->TypeID(), 2u);
    EXPECT_EQ(manager.GetDatabase<RecipeDatabase>()->TypeID(), 3u);
}

TEST_F(DatabaseManagerTest, MissingOrBrokenTablesMakeInitializeFailAndEachIsNamed) {
    WriteGoodTables();
    // The text ends after 23 bytes with both braces still open, so the fault is reported at its
    // end: column 24, byte 23.
    WriteTable("DishDatabase", "{\"dish_a\": {\"name\": \"A\"");
    fs::remove(dir / "RecipeDatabase.json");
    engine::World world(Config());
    LogCapture capture;
    EXPECT_FALSE(Kavo::Singleton<DatabaseManager>::Instance().Initialize());
    const std::vector<std::string> errors = ErrorLines(capture);
    // One line per faulty table, dishes before recipes; a failing table does not stop the ones
    // after it from loading.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("Table DishDatabase: not valid JSON at line 1, column 24 (byte 23): ")) << errors[0];
    EXPECT_EQ(errors[1], "Table RecipeDatabase: the resource is missing or cannot be read");
    // The good table is loaded all the same; the broken ones hold nothing.
    const auto& manager = Kavo::Singleton<DatabaseManager>::Instance();
    EXPECT_EQ(manager.GetDatabase<IngredientDatabase>()->GetAllData().size(), 2u);
    EXPECT_TRUE(manager.GetDatabase<DishDatabase>()->GetAllData().empty());
    EXPECT_TRUE(manager.GetDatabase<RecipeDatabase>()->GetAllData().empty());
}

TEST_F(DatabaseManagerTest, ATableRegisteredUnderAnIdInUseReplacesTheFirst) {
    WriteGoodTables();
    engine::World world(Config());
    // A component of the derived class is added to an object of its own, since the singleton would
    // give the plain manager, whose registration call is not reachable from here.
    auto& manager = world.CreateGameObject("manager").AddComponent<RegisteringManager>();
    ASSERT_TRUE(manager.Initialize());
    // Holding on to the first table keeps its address in use, so the comparison below cannot be
    // fooled by a new table at the same place.
    const auto first = manager.GetDatabase<DishDatabase>();
    auto second = std::make_shared<DishDatabase>();
    ASSERT_TRUE(second->LoadFromText(R"({"dish_other": {}})"));
    // The second table has the same type and therefore the same id as the first. Its entry is
    // replaced, while the recipe table under another id stays.
    manager.RegisterDataType(second);
    EXPECT_EQ(manager.GetDatabase<DishDatabase>(), second);
    EXPECT_NE(manager.GetDatabase<DishDatabase>(), first);
    EXPECT_NE(manager.GetDatabase<RecipeDatabase>(), nullptr);
}

}  // namespace
