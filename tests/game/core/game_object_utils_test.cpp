/*
 * These tests build small object trees in a fresh world and check the helpers that search them by
 * name, fetch a component from a named child, set layers, and turn screen coordinates into world
 * ones. The search tests compare addresses, so they prove which of several same-named objects was
 * found. The two screen tests set the size on the fixture's world first, because the helpers are
 * given no size and must read it from there. A last test, which needs no world, covers the
 * null-tolerant destroy helper.
 */
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/destroyable.h"
#include "game/core/game_object_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using Kavo::Utils::GameObjectUtils;

namespace {

// Carries no data: the tests only compare its address to see which object's component came back.
class Marker : public engine::Component {};

class GameObjectUtilsTest : public ::testing::Test {
protected:
    // Children are listed in the order of these calls, so the order of Child lines in a test is
    // part of what it checks.
    GameObject& Child(GameObject& parent, const std::string& name) {
        return world.CreateGameObject(name, &parent.GetTransform());
    }
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> names;
        for (const GameObject* object : objects) names.push_back(object->Name());
        return names;
    }

    engine::World world;
};

TEST_F(GameObjectUtilsTest, FindChildLooksAtDirectChildrenBeforeAnyDeeperObject) {
    GameObject& root = world.CreateGameObject("root");
    GameObject& first = Child(root, "first");
    GameObject& deepA = Child(first, "A");  // earlier in depth-first order
    GameObject& directA = Child(root, "A");

    // The deeper "A" was created first and a plain depth-first walk would meet it first, so this
    // result shows that direct children are tried before any descent.
    EXPECT_EQ(GameObjectUtils::FindChild(root, "A"), &directA);
    EXPECT_EQ(GameObjectUtils::FindChild(first, "A"), &deepA);
    // The starting object is not a candidate for its own search, and the next check shows that
    // names are compared case-sensitively.
    EXPECT_EQ(GameObjectUtils::FindChild(root, "root"), nullptr);
    EXPECT_EQ(GameObjectUtils::FindChild(root, "a"), nullptr);
}

// A purely breadth-first search would return the "target" under "right" at depth 2. The helper
// instead finishes "left" and everything below it first, so the one at depth 3 wins.
TEST_F(GameObjectUtilsTest, FindChildSearchesLevelByLevelWithinEachBranch) {
    GameObject& root = world.CreateGameObject("root");
    GameObject& left = Child(root, "left");
    GameObject& right = Child(root, "right");
    GameObject& leftChild = Child(left, "inner");
    GameObject& leftTarget = Child(leftChild, "target");  // depth 3 in the first branch
    Child(right, "target");                                // depth 2 in the second branch
    // The first branch is searched completely before the second.
    EXPECT_EQ(GameObjectUtils::FindChild(root, "target"), &leftTarget);
}

TEST_F(GameObjectUtilsTest, FindChildContainNameReturnsDirectChildrenOnlyInChildOrder) {
    GameObject& root = world.CreateGameObject("root");
    Child(root, "door_left");
    GameObject& other = Child(root, "wall");
    Child(other, "door_hidden");
    Child(root, "the door_right");
    // The text may stand anywhere in the name, as "the door_right" shows, while "door_hidden" is
    // left out because it is a grandchild of the root.
    EXPECT_EQ(Names(GameObjectUtils::FindChildContainName(root, "door")),
              (std::vector<std::string>{"door_left", "the door_right"}));
    // No match gives an empty list, even though a deeper object does contain the text.
    EXPECT_TRUE(GameObjectUtils::FindChildContainName(root, "hidden").empty());
}

TEST_F(GameObjectUtilsTest, GetChildComponentNeedsBothTheChildAndTheComponent) {
    GameObject& root = world.CreateGameObject("root");
    // The icon sits two levels below the root, so the component lookup has to search deeper than
    // the direct children.
    GameObject& holder = Child(Child(root, "panel"), "icon");
    Marker& marker = holder.AddComponent<Marker>();
    Child(root, "bare");
    EXPECT_EQ(GameObjectUtils::GetChildComponent<Marker>(root, "icon"), &marker);
    // A child without the component and a child that does not exist both give null, so a caller
    // can't tell the two apart by the result.
    EXPECT_EQ(GameObjectUtils::GetChildComponent<Marker>(root, "bare"), nullptr);
    EXPECT_EQ(GameObjectUtils::GetChildComponent<Marker>(root, "missing"), nullptr);
}

// The offset from the screen centre is rounded to a whole pixel, halves going to the even number,
// and then scaled by 1280 / width on both axes. For {1080, 1920} the offset is (540, 960), which
// times 1280 / 1080 gives (640, 1137.78). For {540.6, 959.4} the offsets 0.6 and -0.6 round to 1
// and -1.
TEST_F(GameObjectUtilsTest, InputToWorldPositionCentresAndScalesByTheWidth) {
    world.GetInput().SetScreen(1080, 1920, 401.0f);
    const struct {
        glm::vec2 input;
        glm::vec3 expected;
    } cases[] = {
        {{540, 960}, {0, 0, 0}},
        {{1080, 1920}, {640, 1137.7778f, 0}},
        {{0, 0}, {-640, -1137.7778f, 0}},
        {{542.5f, 963.5f}, {2 * 1280.0f / 1080, 4 * 1280.0f / 1080, 0}},   // 2.5 -> 2, 3.5 -> 4
        {{537.5f, 957.5f}, {-2 * 1280.0f / 1080, -2 * 1280.0f / 1080, 0}},  // -2.5 -> -2
        {{540.6f, 959.4f}, {1280.0f / 1080, -1280.0f / 1080, 0}},
    };
    for (const auto& c : cases) {
        const glm::vec3 world_position = GameObjectUtils::InputToWorldPosition(c.input);
        EXPECT_NEAR(world_position.x, c.expected.x, 1e-3) << c.input.x;
        EXPECT_NEAR(world_position.y, c.expected.y, 1e-3) << c.input.y;
        EXPECT_EQ(world_position.z, 0.0f);
    }
}

TEST_F(GameObjectUtilsTest, FitScreenIs1280WideAndFollowsTheScreenAspect) {
    world.GetInput().SetScreen(1080, 1920, 401.0f);
    GameObject& screen = world.CreateUIObject("screen");
    auto& rect = static_cast<engine::RectTransform&>(screen.GetTransform());
    GameObjectUtils::FitScreen(rect);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 1280.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 1280.0f / 1080.0f * 1920.0f);

    // In landscape the width stays 1280 and the height becomes 1280 / 1920 * 1080 = 720. Fitting
    // the same rect again shows that the earlier size doesn't leak into the new one.
    world.GetInput().SetScreen(1920, 1080, 401.0f);
    GameObjectUtils::FitScreen(rect);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 720.0f);
}

TEST_F(GameObjectUtilsTest, SetLayerRecursivelyReachesEveryDescendant) {
    GameObject& root = world.CreateGameObject("root");
    GameObject& a = Child(root, "a");
    GameObject& deep = Child(Child(a, "b"), "c");
    GameObject& outside = world.CreateGameObject("outside");
    GameObjectUtils::SetLayerRecursively(&root, 5);
    for (const GameObject* object : {&root, &a, &deep}) EXPECT_EQ(object->Layer(), 5) << object->Name();
    // An object outside the tree keeps layer 0, so the change doesn't spread past the given root.
    EXPECT_EQ(outside.Layer(), 0);
    GameObjectUtils::SetLayerRecursively(nullptr, 7);  // ignored
}

TEST(DestroyableTest, DestroysWhatIsPresentAndIgnoresAbsence) {
    struct Counting : Kavo::IDestroyable {
        int destroyed = 0;
        void Destroy() override { ++destroyed; }
    } counting;
    Kavo::Utils::Destroyable::Destroy(&counting);
    Kavo::Utils::Destroyable::Destroy(nullptr);
    // The count is 1 after both calls: the first reached the object once, and the null call did
    // nothing.
    EXPECT_EQ(counting.destroyed, 1);
}

}  // namespace
