// The shipped rival names and the flag and rank atlases the board and name tags look up.

#include "rank_test_world.h"

#include "engine/ui/sprite.h"
#include "game/core/singleton.h"
#include "game/ui/player_name_mgr.h"
#include "game/util/kavo_game_utility.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using ShippedRankContentTest = rank_test::RankWorldTest;

TEST_F(ShippedRankContentTest, ShipsAtLeastFiftyRivalNamesNoneEmpty) {
    PlayerNameMgr& names = Kavo::Singleton<PlayerNameMgr>::Instance();
    names.Init();
    std::set<std::string> drawn;
    // The draws are random, so the test takes many and lets the set drop repeats. What it counts
    // is the number of different names that came up.
    for (const auto& name : names.PickRandomNames(3000)) {
        ASSERT_TRUE(name.has_value());
        EXPECT_FALSE(name->empty());
        // size() counts bytes, so a name with multi-byte characters reaches the limit sooner.
        EXPECT_LE(name->size(), 16u) << *name;  // fits a name tag
        drawn.insert(*name);
    }
    EXPECT_GE(drawn.size(), 50u);
}

TEST_F(ShippedRankContentTest, HasAFlagForEveryCountryCodeAndAnIconForEveryPodiumPlace) {
    // Joins the codes rivals can carry with those the device language can give, each checked once.
    // A code added to either source needs a matching "flag_" sprite in the atlas.
    std::set<std::string> codes;
    for (const std::string& code : Kavo::Singleton<PlayerNameMgr>::Instance().Flags()) codes.insert(code);
    for (engine::SystemLanguage language : Kavo::Utils::KavoGameUtility::GetAllSystemLanguage())
        codes.insert(Kavo::Utils::KavoGameUtility::GetCountryAbbrName(language));
    for (const std::string& code : codes) {
        const engine::Sprite* flag = atlases->FlagAtlas.GetSprite("flag_" + code);
        ASSERT_NE(flag, nullptr) << code;
        // The sprite must also carry an emoji, not merely exist under its name.
        EXPECT_FALSE(flag->emoji.empty()) << code;
    }
    for (int place = 1; place <= 3; ++place)
        EXPECT_NE(atlases->RankIconAtlas.GetSprite("rank_" + std::to_string(place)), nullptr) << place;
}

}  // namespace
