#include <limits>

#include "combat/MonsterButtonController.h"
#include "combat/MonsterDanger.h"
#include "combat/MonstersControllerRecycler.h"
#include "support/TestGame.h"

namespace {
class MonsterList : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
        OpenMenu("monsters");
        host.analytics.events.clear();
    }
    RecyclingList& list() { return dynamic_cast<RecyclingList&>(host.At("MonstersGUI/monsterList")); }
    MonsterButtonController& Row(int index) { return dynamic_cast<MonsterButtonController&>(*list().AcquireRow(index)); }
    bool TapRow(int index) { return host.Tap(Row(index).Path()); }
    Control* Current() { return menu().CurrentMenu(); }
    std::vector<RecordedEvent> Fights() { return host.analytics.Named("fight"); }
};

TEST_F(MonsterList, ShowsEveryCatalogueMonsterInCatalogueOrder) {
    const MonstersList& catalogue = host.scene().monsters.monsterList;
    ASSERT_EQ(list().ItemCount(), static_cast<int>(catalogue.size()));
    MonsterButtonController& troll = Row(3);
    EXPECT_EQ(troll.Path(), "MonstersGUI/monsterList/" + troll.Name());
    EXPECT_EQ(host.Text(troll.Path() + "/monsterName"), "Troll");
    EXPECT_EQ(host.Text(troll.Path() + "/monsterLevel"), "Level: 30");
    EXPECT_EQ(host.Text(troll.Path() + "/monsterHp"), "HP: " + GameManager::ChangeNumber(4000));
    EXPECT_EQ(host.Text(troll.Path() + "/monsterAttack"), "ATK: 150");
    EXPECT_EQ(host.Text(troll.Path() + "/monsterDefence"), "DEF: 60");
    EXPECT_EQ(Row(4).monsterHp.Text(), "HP: " + GameManager::ChangeNumber(900000000));
}

TEST_F(MonsterList, TheRowAndTheFightScreenShowTheMonstersPortrait) {
    const std::string portrait = combat().portraits.SpriteOf(3);
    ASSERT_FALSE(portrait.empty());
    EXPECT_EQ(Row(3).monsterPicture.Sprite(), portrait);
    stats().SetEnergy(4);
    ASSERT_TRUE(TapRow(3));
    EXPECT_EQ(dynamic_cast<Picture&>(host.At("FightGUI/monsterPicture")).Sprite(), portrait);
}

TEST_F(MonsterList, OpensAtTheMonsterNearestThePlayersLevelWithAMarker) {
    EXPECT_EQ(list().FocusIndex(), 0);
    EXPECT_TRUE(Row(0).nearMarker.IsShown());
    stats().SetLevel(5);
    OpenMenu("start");
    OpenMenu("monsters");
    EXPECT_EQ(list().FocusIndex(), 2) << "Bandit (6) is nearer to 5 than Cave Bat (3)";
    EXPECT_TRUE(Row(2).nearMarker.IsShown());
    EXPECT_FALSE(Row(0).nearMarker.IsShown());
}

TEST_F(MonsterList, EachRowShowsTheRewardOfAWinAndADangerCueInWordsAndIcon) {
    const Monster& rat = host.scene().monsters.monsterList[0];
    const FightController::Payouts payouts = FightController::WorkOutPayouts(rat, 0, 0);
    EXPECT_EQ(Row(0).monsterGold.Text(), GameManager::ChangeNumber(payouts.winGold));
    EXPECT_NE(Row(0).monsterExp.Text().find(GameManager::ChangeNumber(payouts.winExperience)), std::string::npos);
    EXPECT_EQ(Row(0).monsterDanger.Text(), Phrase("DANGER_FAIR"));
    EXPECT_EQ(Row(0).dangerIcon.Sprite(), DangerCue::IconName(Danger::Fair));
    EXPECT_EQ(Row(4).monsterDanger.Text(), Phrase("DANGER_DEADLY"));
    EXPECT_EQ(Row(4).dangerIcon.Sprite(), DangerCue::IconName(Danger::Deadly));
}

TEST_F(MonsterList, TheDangerCueFollowsThePlayersStrengthWhenTheListOpensAgain) {
    ASSERT_EQ(Row(3).monsterDanger.Text(), Phrase("DANGER_DEADLY"));
    stats().SetLevel(40);
    stats().SetAttack(100000);
    OpenMenu("start");
    OpenMenu("monsters");
    EXPECT_EQ(Row(3).monsterDanger.Text(), Phrase("DANGER_EASY"));
}

TEST_F(MonsterList, FourEnergyStartsTheFightAndLeavesNone) {
    stats().SetEnergy(4);
    const std::int32_t fights = stats().GetFights();
    ASSERT_TRUE(TapRow(1));
    EXPECT_EQ(Current(), &host.At("FightGUI"));
    EXPECT_EQ(stats().GetEnergy(), 0);
    EXPECT_EQ(stats().GetFights(), fights + 1);
    ASSERT_EQ(Fights().size(), 1u);
    EXPECT_EQ(Fights()[0].Text("monster"), "Cave Bat");
}

TEST_F(MonsterList, ThreeEnergyShowsTheLiteralPopupAndChangesNothing) {
    stats().SetEnergy(3);
    const std::int32_t fights = stats().GetFights();
    ASSERT_TRUE(TapRow(0));
    EXPECT_TRUE(host.IsOpen("InfoPopup"));
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"), "You don't have enough energy!");
    EXPECT_EQ(stats().GetEnergy(), 3);
    EXPECT_EQ(stats().GetFights(), fights);
    EXPECT_EQ(Current(), &host.At("MonstersGUI"));
    EXPECT_TRUE(Fights().empty());
}

TEST_F(MonsterList, NoHealthOpensTheShamanWithoutTakingEnergy) {
    stats().SetEnergy(100);
    stats().SetHp(0);
    ASSERT_TRUE(TapRow(0));
    EXPECT_EQ(Current(), &host.At("ShamanGUI"));
    EXPECT_EQ(stats().GetEnergy(), 100);
    EXPECT_TRUE(Fights().empty());
}

TEST_F(MonsterList, ReusedRowFightsOnlyItsNewMonster) {
    MonsterButtonController& rat = Row(0);
    list().ReleaseRow(&rat);
    MonsterButtonController& bandit = Row(2);
    ASSERT_EQ(&rat, &bandit);
    EXPECT_EQ(bandit.monsterName.Text(), "Bandit");
    EXPECT_EQ(bandit.ListenerCount(), 1u);
    stats().SetEnergy(100);
    ASSERT_TRUE(TapRow(2));
    ASSERT_EQ(Fights().size(), 1u);
    EXPECT_EQ(Fights()[0].Text("monster"), "Bandit");
}
}

namespace {
// Ids from outside the catalogue: a damaged caller must change nothing instead of throwing.
class BadMonsterId : public MonsterList, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(BadMonsterId, IsIgnoredByTheCatalogueTheListTheBattleAndTheAutoFight) {
    const std::int32_t id = GetParam();
    // Full, so the energy clock adds nothing while the auto-fight would run.
    stats().SetEnergy(stats().maxEnergy);
    EXPECT_EQ(host.scene().monsters.GetMonster(id), nullptr);
    combat().monstersList.BindRow(*list().AcquireRow(0), id);
    combat().monstersList.OnMonsterTapped(id);
    combat().fightController.Battle(id);
    combat().autoFightController.StartFight(id);
    host.Advance(2.0);
    EXPECT_EQ(stats().GetEnergy(), stats().maxEnergy);
    EXPECT_EQ(Current(), &host.At("MonstersGUI"));
    EXPECT_TRUE(Fights().empty());
    EXPECT_TRUE(host.analytics.Named("autofight").empty());
}

INSTANTIATE_TEST_SUITE_P(OutsideTheCatalogue, BadMonsterId,
                         ::testing::Values(-1, 5, std::numeric_limits<std::int32_t>::max()),
                         [](const auto& info) { return "Id" + std::to_string(info.index); });
}  // namespace
