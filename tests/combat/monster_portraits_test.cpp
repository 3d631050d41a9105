#include "combat/MonsterPortraits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
using ::testing::ElementsAre;

MonstersList Family(const std::string& family, int members) {
    MonstersList monsters;
    for (int i = 0; i < members; ++i) monsters.push_back(Monster{"m", i + 1, 1, 1, 1, 1, 1, family});
    return monsters;
}

std::vector<std::string> Sprites(const MonstersList& monsters) {
    const MonsterPortraits portraits(monsters);
    std::vector<std::string> sprites;
    for (std::size_t i = 0; i < monsters.size(); ++i) sprites.push_back(portraits.SpriteOf(static_cast<std::int32_t>(i)));
    return sprites;
}

TEST(MonsterPortraits, AFamilySpreadsOverTheFourBandsInCatalogueOrder) {
    EXPECT_THAT(Sprites(Family("orcs", 8)),
                ElementsAre("Sprites/monsters/orcs_1", "Sprites/monsters/orcs_1", "Sprites/monsters/orcs_2",
                            "Sprites/monsters/orcs_2", "Sprites/monsters/orcs_3", "Sprites/monsters/orcs_3",
                            "Sprites/monsters/orcs_4", "Sprites/monsters/orcs_4"));
}

TEST(MonsterPortraits, EachFamilyCountsItsOwnBandsAndASmallFamilyStartsAtTheFirst) {
    MonstersList monsters = Family("vermin", 2);
    monsters.push_back(Monster{"lone", 9, 1, 1, 1, 1, 1, "dragons"});
    EXPECT_THAT(Sprites(monsters),
                ElementsAre("Sprites/monsters/vermin_1", "Sprites/monsters/vermin_3", "Sprites/monsters/dragons_1"));
}

TEST(MonsterPortraits, AnIndexOutsideTheCatalogueHasNoPicture) {
    const MonstersList monsters = Family("undead", 3);
    const MonsterPortraits portraits(monsters);
    EXPECT_EQ(portraits.SpriteOf(-1), "");
    EXPECT_EQ(portraits.SpriteOf(3), "");
}
}
