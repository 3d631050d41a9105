/*
 * Checks saving to and loading from the cloud slot against scripted services that reply after a
 * delay, so tests start an operation, advance the host and then look. A load reads the slot,
 * checks the record and offers it in the dialog when it is ahead of the local state; local values
 * change once the offer is accepted. A save compares too, so that a better copy is not lost
 * unasked. Forced operations tell the player the outcome, silent ones keep quiet except for the
 * offer of a better record. Parameterized suites cover faults, comparisons, damaged records and
 * record texts.
 */
#include "online/CloudSave.h"

#include "OnlineTestGame.h"
#include "platform/PhraseFormat.h"

namespace {
class CloudSaveTest : public OnlineTestGame {
protected:
    // Waits until the scripted replies have arrived, so the popup or the offer is there when this
    // returns.
    void LoadForced() {
        cloud().LoadGameFromCloud(true);
        host.Advance(kSettle);
    }
    void LoadSilent() {
        cloud().LoadGameFromCloud(false);
        host.Advance(kSettle);
    }
};

TEST_F(CloudSaveTest, ForcedSaveCommitsTheWholeStateAndSaysSo) {
    stats().SetLevel(10);
    stats().SetGold(4242);
    stats().SetAttack(80);
    stats().SetCurrentTaskMonster("Troll");
    cloud().SaveGameToCloud(true);
    host.Advance(kSettle);
    EXPECT_EQ(Shown(), Phrase("CLOUD_SAVE_SYNCED"));
    const auto saved = SaveObjectFromJson(SlotText());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->level, 10);
    EXPECT_EQ(saved->gold, 4242);
    // The record stores the total attack: the 80 set above plus 5 for each of the 10 levels, 80 +
    // 50 = 130.
    EXPECT_EQ(saved->atk, 130);
    EXPECT_EQ(saved->taskMonster, "Troll");
    EXPECT_EQ(saved->backpack, items().LoadInventoryToString());
    // The writer puts the backpack first, although the reader accepts the members in any order.
    EXPECT_TRUE(SlotText().starts_with(R"({"backpack":")"));
    ASSERT_EQ(host.services.commitUpdates.size(), 1u);
    // The commit must leave both optional fields of the update unset.
    EXPECT_FALSE(host.services.commitUpdates[0].description || host.services.commitUpdates[0].playedTimeMillis);
    EXPECT_FALSE(cloud().isProcessing());
}

TEST_F(CloudSaveTest, ForcedOperationsWhileSignedOutAskForAnInteractiveSignIn) {
    host.services.signedIn = false;
    // Forgets the sign-in attempts recorded so far, so the list checked at the end holds just
    // those of the two operations below.
    host.services.signInModes.clear();
    cloud().SaveGameToCloud(true);
    EXPECT_EQ(Shown(), Phrase("GOOGLEPLAY_LOGIN_FAILED"));
    // Without this the first message would still be open, and the load's own message could not be
    // told from it.
    menu().HideInfoPopup();
    LoadForced();
    EXPECT_EQ(Shown(), Phrase("GOOGLEPLAY_LOGIN_FAILED"));
    EXPECT_EQ(host.services.signInModes, (std::vector<SignInMode>{SignInMode::PromptAlways, SignInMode::PromptAlways}));
}

TEST_F(CloudSaveTest, SilentOperationsWhileSignedOutChangeAndShowNothing) {
    host.services.signedIn = false;
    host.services.signInModes.clear();
    // A level 50 record would be offered if the silent load read it, so the missing offer shows
    // that the load stopped at the sign-in check.
    PutInSlot(Record(50, 0, 0));
    cloud().SaveGameToCloud(false);
    LoadSilent();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(host.services.signInModes.empty());
    EXPECT_TRUE(host.services.commitUpdates.empty());
}

TEST_F(CloudSaveTest, ForcedLoadWhileBusyClearsTheBufferAndAsksForSignIn) {
    // The host is not advanced after this call, so the save is still waiting for its reply when
    // the load comes.
    cloud().SaveGameToCloud(false);
    ASSERT_TRUE(cloud().isProcessing());
    // Stands for data left from an earlier read. The load must empty the buffer even though it
    // cannot start.
    cloud().loadedData = "stale";
    cloud().LoadGameFromCloud(true);
    EXPECT_EQ(cloud().loadedData, "");
    // A forced load that finds the cloud busy is answered like one that finds the player signed
    // out, with the same message and prompt.
    EXPECT_EQ(Shown(), Phrase("GOOGLEPLAY_LOGIN_FAILED"));
    EXPECT_EQ(host.services.signInModes.back(), SignInMode::PromptAlways);
}

TEST_F(CloudSaveTest, AFailedOpenForSavingLeavesLoadsPossibleRightAway) {
    host.services.openStatus = SavedGameStatus::TimeoutError;
    cloud().SaveGameToCloud(false);
    host.Advance(kSettle);
    // The failed open has to clear the busy state itself; otherwise the next load would be turned
    // away as in the test above.
    EXPECT_FALSE(cloud().isProcessing());
    EXPECT_EQ(Shown(), "");
    host.services.openStatus = SavedGameStatus::Success;
    PutInSlot(Record(50, 0, 0));
    LoadForced();
    EXPECT_TRUE(Offered());
}

TEST_F(CloudSaveTest, EmptySlotSaysNotFound) {
    // Nothing was put in the slot. An empty slot has its own message, apart from the one for a
    // record that cannot be read.
    LoadForced();
    EXPECT_EQ(Shown(), Phrase("CLOUD_SAVE_NOTFOUND"));
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(cloud().isProcessing());
}

// Each fault of the client, on each request, with what the forced flow shows.
struct FaultCase {
    const char* name;
    // Points to the status member of the scripted services that this case sets, so one test body
    // can make the open, the read or the commit fail.
    SavedGameStatus ScriptedGameServices::*request;
    SavedGameStatus status;
    bool saving;
    // The phrase that introduces the error; the name of the status is filled into it.
    const char* key;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class CloudSaveFaults : public CloudSaveTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CloudSaveFaults, ForcedShowsThePrefixAndStatusSilentShowsNothing) {
    const FaultCase& c = GetParam();
    // Just the chosen request is given the fault, so the phrase shown tells which step reported
    // it.
    host.services.*c.request = c.status;
    // A copy ahead of the local state would be kept by the saves instead of committed.
    if (!c.saving) PutInSlot(Record(50, 0, 0));
    // Runs the same operation in both modes. The fault stays in place between the two runs, so the
    // silent one fails as well and has to hide it.
    const auto run = [&](bool forced) {
        if (c.saving) cloud().SaveGameToCloud(forced);
        else cloud().LoadGameFromCloud(forced);
        host.Advance(kSettle);
    };
    run(true);
    EXPECT_EQ(Shown(), FormatPhrase(Phrase(c.key), {std::string(SavedGameStatusName(c.status))}));
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(cloud().isProcessing());
    EXPECT_EQ(cloud().loadedData, "");
    // Closes the forced run's message, so an empty text afterwards speaks for the silent run.
    menu().HideInfoPopup();
    run(false);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(cloud().isProcessing());
}

// A save can fail while opening or committing and a load while opening or reading, so the four
// statuses give 4 x 4 = 16 cases.
std::vector<FaultCase> AllFaults() {
    std::vector<FaultCase> cases;
    const std::pair<const char*, SavedGameStatus> statuses[] = {{"Timeout", SavedGameStatus::TimeoutError},
                                                                {"Internal", SavedGameStatus::InternalError},
                                                                {"Authentication", SavedGameStatus::AuthenticationError},
                                                                {"BadInput", SavedGameStatus::BadInputError}};
    for (const auto& [name, status] : statuses) {
        cases.push_back({name, &ScriptedGameServices::openStatus, status, true, CloudSave::kOpenErrorKey});
        cases.push_back({name, &ScriptedGameServices::commitStatus, status, true, CloudSave::kSaveErrorKey});
        cases.push_back({name, &ScriptedGameServices::openStatus, status, false, CloudSave::kOpenErrorKey});
        cases.push_back({name, &ScriptedGameServices::readStatus, status, false, CloudSave::kLoadErrorKey});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStatus, CloudSaveFaults, ::testing::ValuesIn(AllFaults()),
                         [](const auto& info) {
                             const FaultCase& c = info.param;
                             // Compares the pointers, not the text. That works because the cases
                             // take their key from the same constant.
                             const std::string step = c.key == CloudSave::kOpenErrorKey ? "Open"
                                                      : c.saving                        ? "Commit"
                                                                                        : "Read";
                             // The status name alone occurs four times and test names must be
                             // unique, so the operation and the step go in front, as in
                             // SaveOpenTimeout or LoadReadInternal.
                             return std::string(c.saving ? "Save" : "Load") + step + c.name;
                         });

// Record against local: level, experience, fights.
struct EvaluationCase {
    const char* name;
    std::int32_t recordLevel;
    std::int64_t recordExp;
    std::int32_t recordFights;
    std::int32_t localLevel;
    std::int64_t localExp;
    std::int32_t localFights;
    bool offered;
};

void PrintTo(const EvaluationCase& c, std::ostream* os) { *os << c.name; }

class Evaluation : public CloudSaveTest, public ::testing::WithParamInterface<EvaluationCase> {};

TEST_P(Evaluation, OffersOnlyARecordAheadOfTheLocalState) {
    const EvaluationCase& c = GetParam();
    SetLocal(c.localLevel, c.localExp, c.localFights);
    SaveObject record = Record(c.recordLevel, c.recordExp, c.recordFights);
    // A recognisable amount, so the offer's text shows that it quotes the record's gold.
    record.gold = 777;
    PutInSlot(record);
    LoadForced();
    EXPECT_EQ(Offered(), c.offered);
    if (c.offered) {
        // Checks just the beginning, since the text goes on with the details that compare the two
        // copies.
        EXPECT_TRUE(host.Text("DialogPopup/DialogPopupText")
                        .starts_with(FormatPhrase(Phrase("CLOUD_SAVE_FOUND"),
                                                  {std::int64_t{c.recordLevel}, std::int64_t{777}})));
        EXPECT_EQ(host.Text("DialogPopup/DialogPopupBtn/DialogPopupBtnText"), Phrase("YES"));
    } else {
        EXPECT_EQ(Shown(), Phrase("CLOUD_RESTORE_NO_BETTER"));
    }
    // An offer alone changes nothing, so the local level must hold in both outcomes.
    EXPECT_EQ(stats().GetLevel(), c.localLevel);
}

// A higher level wins whatever the rest says. At equal levels more experience or more fights is
// enough, so 500 against 900 experience is still offered thanks to 40 against 30 fights. A full
// tie is not ahead, and level 12 loses to 15 despite 9000 experience and 300 fights.
INSTANTIATE_TEST_SUITE_P(Table, Evaluation,
                         ::testing::Values(EvaluationCase{"HigherLevel", 16, 0, 0, 15, 900, 30, true},
                                           EvaluationCase{"EqualLevelMoreFightsLessExperience", 15, 500, 40, 15, 900,
                                                          30, true},
                                           EvaluationCase{"EqualLevelMoreExperience", 15, 901, 0, 15, 900, 30, true},
                                           EvaluationCase{"AllEqual", 15, 900, 30, 15, 900, 30, false},
                                           EvaluationCase{"LowerLevelWithMoreOfTheRest", 12, 9000, 300, 15, 900, 30,
                                                          false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudSaveTest, SilentLoadOffersABetterRecordAndIsQuietOtherwise) {
    SetLocal(15, 900, 30);
    // A record equal to the local state is not ahead; a forced load would say so, while the silent
    // one shows nothing.
    PutInSlot(Record(15, 900, 30));
    LoadSilent();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Offered());
    PutInSlot(Record(16, 0, 0));
    LoadSilent();
    EXPECT_TRUE(Offered());
}

// Records that must never be restored: the player sees the failure, nothing local changes.
struct DamagedCase {
    const char* name;
    std::string text;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedRecord : public CloudSaveTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecord, ForcedSaysDataLoadFailedSilentSaysNothing) {
    // Gives the backpack an item to lose, so a damaged record that was restored even in part would
    // show in the comparison at the end.
    items().AddItem(std::make_shared<Item>(items().GetItem(0)));
    const std::string backpackBefore = items().LoadInventoryToString();
    PutInSlot(GetParam().text);
    LoadForced();
    EXPECT_EQ(Shown(), Phrase("DATALOAD_FAILED"));
    EXPECT_FALSE(Offered());
    menu().HideInfoPopup();
    LoadSilent();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Offered());
    EXPECT_EQ(items().LoadInventoryToString(), backpackBefore);
    EXPECT_EQ(stats().GetLevel(), 1);
}

std::vector<DamagedCase> DamagedRecords() {
    const std::string inv = EmptyInventory();
    // Level 50 is well ahead of the local level 1, so the broken list alone has to stop this
    // record.
    SaveObject badBackpack = Record(50, 0, 0);
    badBackpack.backpack = "not an inventory";
    SaveObject badEquipped = Record(50, 0, 0);
    // This list unscrambles and is valid JSON, but its inventory is a number instead of a list, so
    // it fails one step later than the backpack above.
    badEquipped.equipped = EncryptorDecryptor::Encrypt("{\"inventory\":7}");
    // A missing level reads as 0, as the empty object in the record texts below shows, and is
    // refused like the written 0. Level 3001 is refused at the upper end. The text "50" is refused
    // for its type, though a number 50 would pass.
    return {
        {"NoLevelMember", R"({"backpack":")" + inv + R"(","equipped":")" + inv + R"(","gold":5})"},
        {"NotJson", "{\"level\":"},
        {"LevelZero", SaveObjectToJson(Record(0, 0, 0))},
        {"LevelPastTheTable", SaveObjectToJson(Record(3001, 0, 0))},
        {"LevelOfTheWrongType", R"({"backpack":")" + inv + R"(","equipped":")" + inv + R"(","level":"50"})"},
        {"BackpackThatDoesNotUnscramble", SaveObjectToJson(badBackpack)},
        {"EquippedThatDoesNotParse", SaveObjectToJson(badEquipped)},
    };
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedRecord, ::testing::ValuesIn(DamagedRecords()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudSaveTest, RecordReadsMembersInAnyOrderAndIgnoresUnknownOnes) {
    const std::string inv = EmptyInventory();
    PutInSlot(R"({"extra":[1,2],"level":40,"equipped":")" + inv + R"(","backpack":")" + inv + R"(","gold":9})");
    LoadForced();
    ASSERT_TRUE(Offered());
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    EXPECT_EQ(stats().GetLevel(), 40);
    EXPECT_EQ(stats().GetGold(), 9);
    // Members left out of the text read as zero or as an empty text, and the restore sets them
    // like the others.
    EXPECT_EQ(stats().GetExp(), 0);
    EXPECT_EQ(stats().GetCurrentTaskMonster(), "");
}

TEST_F(CloudSaveTest, RestoreSetsEveryValueAndTheTotalAttack) {
    // This is a copy, so raising its level does not touch the catalogue.
    Item sword = items().GetItem(0);
    sword.level = 12;
    SaveObject record = Record(10, 1234, 77);
    record.backpack = EncryptorDecryptor::Encrypt(InventoryToJson({std::make_shared<Item>(sword)}));
    // The numbers in this record all differ from one another, so two values swapped on the way
    // would be noticed.
    record.hp = 321;
    record.energy = 222;
    record.gold = 98765;
    record.ruins = 4;
    record.tasks = 6;
    record.atk = 130;
    record.def = 17;
    record.taskInit = 1;
    record.taskKills = 3;
    record.taskKillsCount = 40;
    record.taskMonster = "Bandit";
    record.taskItem = "Oak shield";
    record.taskItemLevel = 5;
    PutInSlot(record);
    LoadForced();
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));

    EXPECT_EQ(stats().GetAttack(), 130);
    // The record's 130 is already the total. With the bonus of 5 x 10 = 50 taken off, 80 is left
    // for the items; adding the bonus again on restore would break both checks.
    EXPECT_EQ(stats().GetAttack() - StatsController::kAttackPerLevel * stats().GetLevel(), 80);
    EXPECT_EQ(stats().GetLevel(), 10);
    EXPECT_EQ(stats().GetHp(), 321);
    EXPECT_EQ(stats().GetEnergy(), 222);
    EXPECT_EQ(stats().GetGold(), 98765);
    EXPECT_EQ(stats().GetExp(), 1234);
    EXPECT_EQ(stats().GetFights(), 77);
    EXPECT_EQ(stats().GetRuinsDiscovered(), 4);
    EXPECT_EQ(stats().GetTasksCompleted(), 6);
    EXPECT_EQ(stats().GetDefence(), 17);
    EXPECT_EQ(stats().TasksInitiated(), 1);
    EXPECT_EQ(stats().GetCurrentTaskKills(), 3);
    EXPECT_EQ(stats().GetCurrentTaskMonstersCount(), 40);
    EXPECT_EQ(stats().GetCurrentTaskMonster(), "Bandit");
    EXPECT_EQ(stats().GetCurrentTaskItem(), "Oak shield");
    EXPECT_EQ(stats().GetCurrentTaskItemLevel(), 5);
    ASSERT_EQ(items().GetInventory().size(), 1u);
    EXPECT_EQ(items().GetInventory()[0]->level, 12);
    // The backpack file receives the record's scrambled text exactly as it came.
    EXPECT_EQ(host.files->Read(Items::kBackpackFile), record.backpack);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Shown(), Phrase("CLOUD_SAVE_RESTORED"));
    // The restored level is also sent to the leaderboard as the latest score.
    EXPECT_EQ(host.services.scores.back(), std::make_pair(host.scene().content.ids.leaderboard_highest_level,
                                                          std::int64_t{10}));
}

TEST_F(CloudSaveTest, ARestoreRunAgainPutsBackTheRecordsItemsNotTheOnesChangedSince) {
    Item sword = items().GetItem(0);
    sword.level = 12;
    SaveObject record = Record(10, 0, 0);
    record.backpack = EncryptorDecryptor::Encrypt(InventoryToJson({std::make_shared<Item>(sword)}));
    PutInSlot(record);
    LoadForced();
    // Holds the button itself, so the handler of this one offer can be run twice.
    Button* restore = host.scene().controls.Root().FindAs<Button>("DialogPopup/DialogPopupBtn");
    ASSERT_NE(restore, nullptr);
    restore->Click();
    ASSERT_EQ(items().GetInventory().size(), 1u);
    // Changes the live item through its reference. If the restore had put the offer's own items in
    // the backpack, the offer would now hold level 20 as well.
    items().GetInventory()[0]->level = 20;
    // The same offer shown again, as after a second tap that came before the popup closed.
    host.scene().controls.Root().FindAs<Control>("DialogPopup")->SetShown(true);
    restore->Click();
    ASSERT_EQ(items().GetInventory().size(), 1u);
    EXPECT_EQ(items().GetInventory()[0]->level, 12);
}

// The copy in the slot is judged on every load; what counts is the lists it holds now, not the last ones read.
TEST_F(CloudSaveTest, ACopyReadAgainIsJudgedAndRestoredByTheListsItHoldsNow) {
    SaveObject record = Record(10, 0, 0);
    const std::string goodList = record.backpack;
    // Goes through the two lists by pointer to member, so the backpack and the equipped list each
    // take a turn at being the broken one.
    for (std::string SaveObject::*list : {&SaveObject::backpack, &SaveObject::equipped}) {
        PutInSlot(record);
        LoadForced();
        ASSERT_TRUE(Offered());
        // The good copy has now been read and accepted once. The next read has the same level,
        // experience and fights, so a remembered verdict would wrongly let the broken list
        // through.
        menu().HideDialogPopup();
        record.*list = "not an inventory";
        PutInSlot(record);
        LoadForced();
        EXPECT_EQ(Shown(), Phrase("DATALOAD_FAILED"));
        EXPECT_FALSE(Offered());
        menu().HideInfoPopup();
        // Repairs this list, so the next round has one broken list and not two.
        record.*list = goodList;
    }
    Item sword = items().GetItem(0);
    sword.level = 12;
    // Now the list is readable again but has other contents. The restore must bring the level 12
    // sword and not the empty list read earlier.
    record.backpack = EncryptorDecryptor::Encrypt(InventoryToJson({std::make_shared<Item>(sword)}));
    PutInSlot(record);
    LoadForced();
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    ASSERT_EQ(items().GetInventory().size(), 1u);
    EXPECT_EQ(items().GetInventory()[0]->level, 12);
}

TEST_F(CloudSaveTest, RestoredValuesReachTheDiskInOneCommit) {
    PutInSlot(Record(10, 1234, 77));
    LoadForced();
    // Read just before the tap, so commits made earlier do not enter the difference.
    const std::int64_t before = host.store->CommitCount();
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    // The record holds no equipped items, so attack and defence stay as stored and only the record's values commit.
    EXPECT_EQ(host.store->CommitCount() - before, 1);
    EXPECT_EQ(stats().GetFights(), 77);
}

TEST_F(CloudSaveTest, RecordWithTasksNotStartedKeepsTheLocalTaskFlag) {
    stats().SetTasksInitiated();
    SaveObject record = Record(30, 0, 0);
    // A zero in the record does not clear the flag; the restore can set it but leaves a local 1
    // alone. Level 30 below shows that the restore did run.
    record.taskInit = 0;
    PutInSlot(record);
    LoadForced();
    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    EXPECT_EQ(stats().GetLevel(), 30);
    EXPECT_EQ(stats().TasksInitiated(), 1);
}

TEST_F(CloudSaveTest, NothingChangesUntilTheRestoreIsConfirmed) {
    PutInSlot(Record(30, 0, 0));
    LoadForced();
    ASSERT_TRUE(Offered());
    // Time passing must not accept the offer, and closing it must drop the record.
    host.Advance(kSettle);
    EXPECT_EQ(stats().GetLevel(), 1);
    ASSERT_TRUE(host.Tap("DialogPopup/closeBtn"));
    EXPECT_EQ(stats().GetLevel(), 1);
}

TEST_F(CloudSaveTest, SaveDuringALoadCommitsItsOwnStateAndTheLoadEvaluatesWhatItRead) {
    SaveObject cloudRecord = Record(30, 0, 0);
    cloudRecord.gold = 3030;
    PutInSlot(cloudRecord);
    // The record has 3030 gold and the local state 11, so the offer's text shows which of the two
    // the load judged.
    stats().SetGold(11);
    cloud().LoadGameFromCloud(true);
    // The load has opened the slot and is reading when the timer's save starts.
    host.Advance(ScriptedGameServices::kReplyDelay + Scheduler::kFrameSeconds);
    // The local level is 1 and the slot holds 30, so this save leaves the slot alone. Its own look
    // at the slot must not disturb the read that is still under way.
    cloud().SaveGameToCloud(false);
    host.Advance(kSettle);

    ASSERT_TRUE(Offered());
    EXPECT_TRUE(host.Text("DialogPopup/DialogPopupText")
                    .starts_with(FormatPhrase(Phrase("CLOUD_SAVE_FOUND"), {std::int64_t{30}, std::int64_t{3030}})));
    EXPECT_EQ(SaveObjectFromJson(SlotText())->level, 30) << "the timer's save keeps the better copy";
    EXPECT_FALSE(cloud().isProcessing());
}

TEST_F(CloudSaveTest, SilentSaveKeepsACopyAheadOfTheLocalStateAndReplacesOneBehindIt) {
    PutInSlot(Record(30, 0, 0));
    cloud().SaveGameToCloud(false);
    host.Advance(kSettle);
    EXPECT_EQ(SaveObjectFromJson(SlotText())->level, 30);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Offered());

    // One level above the copy makes the local state the better one, so the same silent call now
    // replaces it.
    SetLocal(31, 0, 0);
    cloud().SaveGameToCloud(false);
    host.Advance(kSettle);
    EXPECT_EQ(SaveObjectFromJson(SlotText())->level, 31);
    EXPECT_FALSE(cloud().isProcessing());
}

TEST_F(CloudSaveTest, ForcedSaveOverACopyAheadOfTheLocalStateAsksFirst) {
    PutInSlot(Record(30, 0, 0));
    cloud().SaveGameToCloud(true);
    host.Advance(kSettle);
    ASSERT_TRUE(Offered());
    // The question names both levels, 30 in the cloud and 1 here, and the slot must stay as it is
    // until the player answers.
    EXPECT_EQ(host.Text("DialogPopup/DialogPopupText"),
              FormatPhrase(Phrase("CLOUD_SAVE_REPLACE"), {std::int64_t{30}, std::int64_t{1}}));
    EXPECT_EQ(SaveObjectFromJson(SlotText())->level, 30);

    ASSERT_TRUE(host.Tap("DialogPopup/DialogPopupBtn"));
    // The commit begins with the tap and its reply comes later, so the slot is looked at after
    // another wait.
    host.Advance(kSettle);
    EXPECT_EQ(SaveObjectFromJson(SlotText())->level, 1);
    EXPECT_EQ(Shown(), Phrase("CLOUD_SAVE_SYNCED"));
    EXPECT_FALSE(cloud().isProcessing());
}

TEST_F(CloudSaveTest, SaveRecordRoundTripsExtremeValues) {
    // The largest 64-bit value would be rounded if it passed through a double, so coming back
    // equal shows that whole numbers stay whole.
    SaveObject record = Record(3000, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int32_t>::max());
    record.gold = std::numeric_limits<std::int64_t>::min();
    // The quote, the backslash and the line break must be escaped in JSON, or the text would not
    // read back.
    record.taskMonster = "Quote \" and \\ and \n";
    const auto back = SaveObjectFromJson(SaveObjectToJson(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->exp, record.exp);
    EXPECT_EQ(back->fights, record.fights);
    EXPECT_EQ(back->gold, record.gold);
    EXPECT_EQ(back->taskMonster, record.taskMonster);
    // One more than the largest 32-bit value must refuse the record, not wrap round to a negative
    // level.
    EXPECT_FALSE(SaveObjectFromJson(R"({"level":2147483648})"));
}

// How a record text is read member by member: the level it gives, or nothing when the text is no record.
struct ReadCase {
    const char* name;
    const char* text;
    // Holds no value when the whole text must be refused.
    std::optional<std::int32_t> level;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Needs no game, since reading a record depends on nothing but its text.
class RecordText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordText, GivesTheLevelOfTheLastValueOrNothing) {
    const auto record = SaveObjectFromJson(GetParam().text);
    // Stops here on a mismatch, so the expected level below is read just when there is one.
    ASSERT_EQ(record.has_value(), GetParam().level.has_value());
    if (record) {
        EXPECT_EQ(record->level, *GetParam().level);
    }
}

std::vector<ReadCase> RecordTexts() {
    // The last of repeated members decides, so a wrong value before a good one does no harm while
    // a wrong one at the end refuses the text. Names inside an unknown member do not count, which
    // leaves level 7 in that case. A fraction is refused even when it is 7.0, and so is
    // 9223372036854775808, one past the 64-bit range. An empty object is a readable record with
    // level 0, although a load would then refuse that level.
    return {
        {"RepeatedMemberCountsByItsLastValue", R"({"level":3,"level":5})", 5},
        {"RepeatedMemberWithAWrongLastValue", R"({"level":3,"level":"5"})", std::nullopt},
        {"WrongValueReplacedByAGoodOne", R"({"level":"3","level":5})", 5},
        {"KnownNamesInsideAnUnknownMember", R"({"x":{"level":"a","hp":[{"level":1}]},"level":7})", 7},
        {"MemberHoldingAnObject", R"({"level":{"level":7}})", std::nullopt},
        {"MemberHoldingAnArray", R"({"level":[7]})", std::nullopt},
        {"MemberHoldingAFraction", R"({"level":7.0})", std::nullopt},
        {"NumberPastTheInt64Range", R"({"level":1,"exp":9223372036854775808})", std::nullopt},
        {"LowestLevelValue", R"({"level":-2147483648})", std::numeric_limits<std::int32_t>::min()},
        {"EmptyObject", "{}", 0},
        {"ObjectInsideAnArray", R"([{"level":7}])", std::nullopt},
        {"TextAfterTheObject", R"({"level":7} 8)", std::nullopt},
        {"NotAnObject", "7", std::nullopt},
    };
}

INSTANTIATE_TEST_SUITE_P(Texts, RecordText, ::testing::ValuesIn(RecordTexts()),
                         [](const auto& info) { return std::string(info.param.name); });
}
