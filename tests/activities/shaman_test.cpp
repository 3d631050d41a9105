/*
 * Checks the shaman's healing prices first as pure arithmetic and then through the screen's two
 * buttons. PricesFor turns health and maximum into a gold and an energy price; the controller
 * keeps the last result, shows it on the buttons and charges it when one is tapped. The screen
 * tests therefore set health first, have the prices computed again, and only then choose gold or
 * energy relative to them.
 */
#include "activities/ShamanController.h"

#include "support/TestGame.h"

namespace {
// Health and maximum go in, and both prices are expected out. The missing health itself is checked
// against their difference.
struct PriceCase {
    const char* name;
    std::int64_t health, maximum;
    std::int64_t goldCost;
    std::int32_t energyCost;
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class ShamanPrices : public ::testing::TestWithParam<PriceCase> {};

TEST_P(ShamanPrices, HalveTheMissingHealthAndItsShare) {
    const PriceCase& c = GetParam();
    const ShamanController::Prices prices = ShamanController::PricesFor(c.health, c.maximum);
    EXPECT_EQ(prices.diff, c.maximum - c.health);
    EXPECT_EQ(prices.goldCost, c.goldCost);
    EXPECT_EQ(prices.energyCost, c.energyCost);
}

// With 400 of 1000 left, 600 are missing: half of that is 300 gold, and half of the missing 60
// percent is 30 energy. Halves are cut off, so one missing point costs 0 gold. In the capped case
// 250000 is first limited to 100000 and then halved to 50000.
INSTANTIATE_TEST_SUITE_P(Cases, ShamanPrices,
                         ::testing::Values(PriceCase{"NoHealth", 0, 1000, 500, 50},
                                           PriceCase{"FortyPercent", 400, 1000, 300, 30},
                                           PriceCase{"Half", 500, 1000, 250, 25},
                                           // The single-precision share truncates to 0 energy.
                                           PriceCase{"TenMissing", 990, 1000, 5, 0},
                                           PriceCase{"OneMissing", 999, 1000, 0, 0},
                                           PriceCase{"Full", 1000, 1000, 0, 0},
                                           // The cap of 100 000 applies before halving.
                                           PriceCase{"CappedGold", 0, 250000, 50000, 50},
                                           // A damaged maximum of 0 prices nothing instead of failing.
                                           PriceCase{"ZeroMaximum", 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class ShamanHeal : public TestGame {
protected:
    // The maximum is read after the level is set, since the tests compute from it. The recorded
    // events are cleared at the end, so that those of the preparation are not mistaken for events
    // of the test.
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
        stats().SetLevel(10);
        maxHp = stats().GetMaxHp();
        OpenMenu("shaman");
        host.analytics.events.clear();
    }
    ShamanController& shaman() { return combat().shamanController; }
    // Health at 60 % of the maximum and the prices shown for it.
    void Wounded() {
        // Multiplying before dividing keeps the whole-number result close to 60 percent; 6 / 10 on
        // its own would be 0. Changing health does not reprice an open screen by itself, so the
        // refresh is called explicitly.
        stats().SetHp(maxHp * 6 / 10);
        shaman().RefreshButtons();
    }
    // A closed popup reads as empty text, so comparing with an empty string means that no message
    // was shown.
    std::string Popup() { return host.IsOpen("InfoPopup") ? host.Text("InfoPopup/InfoPopupText") : ""; }

    std::int64_t maxHp = 0;
};

TEST_F(ShamanHeal, ShowingTheScreenPricesTheButtons) {
    stats().SetHp(maxHp / 2);
    // The shaman screen is already open from the setup. Leaving it and coming back runs its shown
    // step again, now with half the health.
    OpenMenu("monsters");
    OpenMenu("shaman");
    const ShamanController::Prices prices = ShamanController::PricesFor(maxHp / 2, maxHp);
    EXPECT_EQ(host.Text("ShamanGUI/goldBtn/goldText"),
              FormatPhrase(Phrase("SHAMAN_RECOVER_GOLD"), {GameManager::ChangeNumber(prices.goldCost)}));
    EXPECT_EQ(host.Text("ShamanGUI/energyBtn/energyText"),
              FormatPhrase(Phrase("SHAMAN_RECOVER_ENERGY"), {static_cast<std::int64_t>(prices.energyCost)}));
}

TEST_F(ShamanHeal, ExactlyEnoughGoldHealsFullyAndLogsTheHeal) {
    Wounded();
    const std::int64_t cost = shaman().goldCost;
    // Read before the tap, because the heal closes this gap and the event has to report the old
    // one.
    const std::int64_t missing = maxHp - stats().GetHp();
    stats().SetGold(cost);
    ASSERT_TRUE(host.Tap("ShamanGUI/goldBtn"));
    EXPECT_EQ(stats().GetHp(), maxHp);
    EXPECT_EQ(stats().GetGold(), 0);
    EXPECT_EQ(Popup(), "");
    // The prices are computed again after the heal, so nothing is left to pay.
    EXPECT_EQ(shaman().goldCost, 0);
    EXPECT_EQ(host.Text("ShamanGUI/goldBtn/goldText"), FormatPhrase(Phrase("SHAMAN_RECOVER_GOLD"), {std::string("0")}));
    // at() throws when no event was recorded, which fails the test instead of reading past the
    // end.
    const RecordedEvent heal = host.analytics.Named("heal").at(0);
    EXPECT_EQ(heal.Text("currency"), "gold");
    EXPECT_EQ(heal.Int("cost"), cost);
    EXPECT_EQ(heal.Int("hp_amount"), missing);
    EXPECT_EQ(heal.Int("player_lvl"), 10);
}

TEST_F(ShamanHeal, ExactlyEnoughEnergyHealsFully) {
    Wounded();
    const std::int32_t cost = shaman().energyCost;
    // A price of 0 would lead to the message for nothing to pay and not to a heal, so the test is
    // only meaningful above 0.
    ASSERT_GT(cost, 0);
    stats().SetEnergy(cost);
    ASSERT_TRUE(host.Tap("ShamanGUI/energyBtn"));
    EXPECT_EQ(stats().GetHp(), maxHp);
    EXPECT_EQ(stats().GetEnergy(), 0);
    EXPECT_EQ(host.analytics.Named("heal").at(0).Text("currency"), "energy");
    EXPECT_EQ(Popup(), "");
}

TEST_F(ShamanHeal, TooLittleGoldOrEnergyChangesNothing) {
    Wounded();
    const std::int64_t health = stats().GetHp();
    // Both amounts are one short of the price, the closest value that has to be refused.
    stats().SetGold(shaman().goldCost - 1);
    stats().SetEnergy(shaman().energyCost - 1);
    ASSERT_TRUE(host.Tap("ShamanGUI/goldBtn"));
    EXPECT_EQ(Popup(), Phrase("DONT_HAVE_ENOUGH_GOLD"));
    ASSERT_TRUE(host.Tap("ShamanGUI/energyBtn"));
    EXPECT_EQ(Popup(), Phrase("HEALED_LOWENERGY"));
    EXPECT_EQ(stats().GetHp(), health);
    EXPECT_EQ(stats().GetGold(), shaman().goldCost - 1);
    EXPECT_EQ(stats().GetEnergy(), shaman().energyCost - 1);
    EXPECT_TRUE(host.analytics.Named("heal").empty());
}

TEST_F(ShamanHeal, NothingToPayOnlySaysHealed) {
    // One missing point halves to a gold price of 0. The controller then answers with the healed
    // message and leaves the point missing, without taking gold.
    stats().SetHp(maxHp - 1);
    stats().SetGold(100);
    shaman().RefreshButtons();
    ASSERT_TRUE(host.Tap("ShamanGUI/goldBtn"));
    EXPECT_EQ(Popup(), Phrase("HEALED"));
    EXPECT_EQ(stats().GetHp(), maxHp - 1);
    EXPECT_EQ(stats().GetGold(), 100);
}

TEST_F(ShamanHeal, HealUsesThePricesAsLastComputed) {
    Wounded();
    // The price for 60 percent health is remembered, then health drops to 0 without a refresh.
    // With a maximum of 1000 the shown price would be 200 gold while a new one would be 500; the
    // player pays the shown price and is still healed fully.
    const std::int64_t shown = shaman().goldCost;
    stats().SetHp(0);
    stats().SetGold(1000000);
    shaman().RecoverForGold();
    EXPECT_EQ(stats().GetGold(), 1000000 - shown);
    EXPECT_EQ(stats().GetHp(), maxHp);
}
}
