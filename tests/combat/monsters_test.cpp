#include <gtest/gtest.h>

#include <vector>

#include "combat/Monsters.h"
#include "host/headless/HeadlessServices.h"

namespace {
MonstersList Catalogue() {
    return {{"Rat", 1, 10, 1, 0, 1, 1},     {"Wolf", 24, 10, 1, 0, 1, 1},  {"Ogre", 30, 10, 1, 0, 1, 1},
            {"Golem", 60, 10, 1, 0, 1, 1},  {"Drake", 500, 10, 1, 0, 1, 1}};
}

struct DrawCase {
    const char* name;
    std::int32_t playerLevel;
    std::vector<std::int32_t> draws;
    const char* expected;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class RandomMonster : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RandomMonster, RedrawsUntilTheWindowOrTakesTheNearestLevel) {
    ScriptedRandom random;
    for (std::int32_t draw : GetParam().draws) random.QueueInts({draw});
    Monsters monsters(Catalogue(), random);
    EXPECT_EQ(monsters.GetRandomMonster(GetParam().playerLevel).name, GetParam().expected);
}

// Up to level 20 the window is 1..level+5; above it, level-5..level+25.
INSTANTIATE_TEST_SUITE_P(
    Windows, RandomMonster,
    ::testing::Values(DrawCase{"LowLevelsReachFiveAbove", 19, {1}, "Wolf"},
                      DrawCase{"SixAboveIsRedrawn", 18, {1, 0}, "Rat"},
                      DrawCase{"LowLevelsReachTheFirstMonster", 20, {0}, "Rat"},
                      DrawCase{"HigherLevelsDropTheFirstMonster", 21, {0, 4, 1}, "Wolf"},
                      DrawCase{"FiveBelowIsInside", 35, {2}, "Ogre"},
                      DrawCase{"TwentyFiveAboveIsInside", 35, {3}, "Golem"},
                      DrawCase{"NothingInWindowTakesTheNearestLevel", 200, {}, "Golem"},
                      DrawCase{"BeyondTheCatalogueTakesTheHighest", 3000, {}, "Drake"}),
    [](const auto& info) { return std::string(info.param.name); });
}
