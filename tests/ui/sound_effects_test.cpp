/*
 * Checks which sound effects follow from what the player does. The SoundGame fixture starts play,
 * empties the record of played sounds and offers one helper for each action; a table pairs these
 * helpers with the effects they should cause. One parameterized test runs a helper and compares
 * what GameEffects() leaves after dropping the button taps. The taps themselves, and the sound
 * switch, have tests of their own.
 */
#include <gmock/gmock.h>

#include "core/ProtectedPreferences.h"
#include "items/UpgradeOffer.h"
#include "support/TestGame.h"

namespace {
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kDialogBtn = "DialogPopup/DialogPopupBtn";

class SoundGame : public TestGame {
public:
    // Clears the record last, so sounds played on the way into the game don't count towards a
    // test.
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
        host.sounds.played.clear();
    }
    void Own(std::int32_t level) {
        items().AddItem(std::make_shared<Item>(Item{"blade", "Blade", ItemType::SWORD, "sword_01", 10, 0, level, 400, 1}));
    }
    // The item has to be owned before the menu opens, since its slot is tapped there. The draw is
    // queued just before the confirming tap, so nothing earlier can use it up. A failed ASSERT
    // leaves only this helper, but the test is still marked as failed.
    void Upgrade(std::int32_t level, std::int32_t draw) {
        Own(level);
        stats().SetGold(1000000);
        OpenMenu("blacksmith");
        ASSERT_TRUE(host.Tap(SlotPath("BlacksmithGUI/backpack", 0)));
        host.random.QueueInts({draw});
        ASSERT_TRUE(host.Tap(kDialogBtn));
    }
    // Away from the fight screen the replay ends on the next frame.
    void WinFight() {
        combat().fightController.Battle(0);
        host.Frame();
    }
    void LoseFight() {
        combat().fightController.Battle(4);
        host.Frame();
    }
    void WinIntoNewLevel() {
        // Stops just short of a new level, so the win itself brings the level up and LevelUp comes
        // after Win.
        stats().AddExp(199);
        WinFight();
    }
    void BuyFirst() {
        OpenMenu("shop");
        ASSERT_TRUE(host.Tap(SlotPath("ShopGUI/shopGrid", 0)));
        ASSERT_TRUE(host.Tap(kDialogBtn));
    }
    void BuyWithoutGold() {
        stats().SetGold(0);
        BuyFirst();
    }
    void SellOwned() {
        Own(1);
        OpenMenu("shop");
        ASSERT_TRUE(host.Tap(SlotPath("ShopGUI/backpack", 0)));
        ASSERT_TRUE(host.Tap(kDialogBtn));
    }
    void UpgradeThatHolds() { Upgrade(1, 0); }
    // The highest draw, kDrawRange - 1, on a high level breaks the item, where draw 0 on level 1
    // holds.
    void UpgradeThatBreaks() { Upgrade(UpgradeOffer::kSafeBelowLevel * 4, UpgradeOffer::kDrawRange - 1); }
    void RuinsThatPay() { EnterRuins(5000); }
    void RuinsThatKill() { EnterRuins(0); }
    // Energy covers exactly one visit. The first queued draw decides how it ends: 5000 pays and 0
    // kills.
    void EnterRuins(std::int32_t outcome) {
        stats().SetEnergy(RuinsController::kEnergyCost);
        OpenMenu("quests");
        host.random.QueueInts({outcome, 9999, 3000});
        ASSERT_TRUE(host.Tap("QuestsGUI/ruinsBtn"));
    }
    // What the game played besides the taps that led to it.
    std::vector<SoundEffect> GameEffects() {
        // Helpers tap a different number of times, WinFight not at all and Upgrade at least twice,
        // so taps are left out of the comparison.
        std::vector<SoundEffect> effects;
        for (SoundEffect effect : host.sounds.played) {
            if (effect != SoundEffect::ButtonTap) effects.push_back(effect);
        }
        return effects;
    }
};

struct EffectCase {
    const char* name;
    // A member pointer takes no arguments, which is why Upgrade and EnterRuins have wrappers with
    // fixed values.
    void (SoundGame::*act)();
    std::vector<SoundEffect> expected;
};

void PrintTo(const EffectCase& value, std::ostream* out) { *out << value.name; }

class EffectOfAction : public SoundGame, public ::testing::WithParamInterface<EffectCase> {};

// Comparing whole lists checks number and order, so an effect played twice fails, and an empty
// list demands silence.
TEST_P(EffectOfAction, PlaysItsEffectOnce) {
    (this->*GetParam().act)();
    EXPECT_EQ(GameEffects(), GetParam().expected);
}

const EffectCase kEffectCases[] = {
    {"WinningAFight", &SoundGame::WinFight, {SoundEffect::Win}},
    {"LosingAFight", &SoundGame::LoseFight, {SoundEffect::Loss}},
    {"WinningIntoANewLevel", &SoundGame::WinIntoNewLevel, {SoundEffect::Win, SoundEffect::LevelUp}},
    {"Buying", &SoundGame::BuyFirst, {SoundEffect::Coins}},
    {"BuyingWithoutTheGold", &SoundGame::BuyWithoutGold, {}},
    {"Selling", &SoundGame::SellOwned, {SoundEffect::Coins}},
    {"UpgradeThatHolds", &SoundGame::UpgradeThatHolds, {SoundEffect::UpgradeSuccess}},
    {"UpgradeThatBreaks", &SoundGame::UpgradeThatBreaks, {SoundEffect::UpgradeFailure}},
    {"RuinsThatPay", &SoundGame::RuinsThatPay, {SoundEffect::RuinsFind}},
    {"RuinsThatKill", &SoundGame::RuinsThatKill, {SoundEffect::Loss}},
};

INSTANTIATE_TEST_SUITE_P(Actions, EffectOfAction, ::testing::ValuesIn(kEffectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundGame, EveryButtonTapClicksBeforeItsActionEvenOnRowsMadeLater) {
    ASSERT_TRUE(host.Tap("StartMenuGUI/shopBtn"));
    host.Advance(1.0);
    // This tap only opens the offer; nothing is bought, so no Coins follow the second click.
    ASSERT_TRUE(host.Tap(SlotPath("ShopGUI/shopGrid", 0)));
    EXPECT_THAT(host.sounds.played, ElementsAre(SoundEffect::ButtonTap, SoundEffect::ButtonTap));
}

TEST_F(SoundGame, AButtonThatCannotBeTappedMakesNoSound) {
    host.At("StartMenuGUI").SetShown(false);
    // Clicks the button directly, so the button itself has to notice that its hidden parent rules
    // it out.
    host.scene().controls.As<Button>("StartMenuGUI/shopBtn").Click();
    EXPECT_THAT(host.sounds.played, IsEmpty());
}

TEST_F(SoundGame, SoundSwitchedOffSilencesTheEffectsWhateverTheirLevel) {
    host.scene().controls.As<Toggle>("SettingsGUI/soundToggle").SetIsOn(false);
    WinFight();
    EXPECT_THAT(host.sounds.played, Not(Contains(SoundEffect::Win)));
    EXPECT_FLOAT_EQ(host.sounds.Volume(), 0.0f);
}
}  // namespace
