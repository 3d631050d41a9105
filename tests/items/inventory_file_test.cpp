/*
 * Checks how the backpack and equipped lists are written to disk and read back, and what becomes
 * of them when the stored text is damaged. The tests change the lists through items() and then
 * look at the raw files through host.files, or plant a text there and load it. The damaged texts
 * run through three situations: at start-up, on a later load and as a string passed in. The last
 * fixture rebuilds a half-finished equip move, which the next start has to settle from a journal.
 */
#include "core/EncryptorDecryptor.h"
#include "platform/PhraseFormat.h"
#include "support/SetAsideCopies.h"
#include "support/TestGame.h"

namespace {
// Cut to 32 bits this would come back as 705032704, so a loss of width on the way to disk or back
// shows up in the price.
constexpr std::int64_t kAboveInt32 = 5000000000;

// The values sit where a text format can break: quotes that need escaping, a negative attack, deff
// at the top of int32 and a price beyond it. A call makes a new object, so adding two gives two
// separate items.
ItemRef Expensive() {
    return std::make_shared<Item>(Item{"sword_01", "Short \"sword\"", ItemType::RING, "sword_01", -4, 2147483647, 17,
                                       kAboveInt32, 1});
}

class InventoryFile : public TestGame {
protected:
    // A missing file reads as an empty string, just like a file with nothing in it, so tests that
    // care about the difference ask Exists.
    std::string Stored(const char* file) { return host.files->Read(file).value_or(""); }
    std::string Unscrambled(const char* file) { return EncryptorDecryptor::Decrypt(Stored(file)).value_or(""); }
};

TEST_F(InventoryFile, IsOneScrambledLineOfCompactJsonWithEveryKeyInOrder) {
    items().AddItem(Expensive());
    const std::string stored = Stored(Items::kBackpackFile);
    // Rules out line breaks and bare JSON. An empty string would pass as well, so it takes the
    // comparison below to prove that there is content.
    EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Unscrambled(Items::kBackpackFile),
              R"({"inventory":[{"id":"sword_01","name":"Short \"sword\"","type":8,"sprite":"sword_01","attack":-4,)"
              R"("deff":2147483647,"level":17,"price":5000000000,"min_lvl":1}]})");
}

TEST_F(InventoryFile, BothListsSurviveARestartWithAPriceAboveInt32) {
    stats().AcceptTOS(true);
    Start();
    items().AddItem(Expensive());
    items().AddItem(Expensive());
    // Moves the second of two equal items and leaves the first, so the restart has to read one
    // item from each file.
    items().EquipItem(1);

    host.Restart();
    ASSERT_EQ(items().GetInventory().size(), 1u);
    ASSERT_EQ(items().GetEquipped().size(), 1u);
    for (const ItemRef& item : {items().GetInventory()[0], items().GetEquipped()[0]}) {
        EXPECT_EQ(item->price, kAboveInt32);
        EXPECT_EQ(item->name, "Short \"sword\"");
        EXPECT_EQ(item->deff, 2147483647);
        EXPECT_EQ(item->type, ItemType::RING);
    }
}

TEST_F(InventoryFile, MissingFileReadsAsTheScrambledEmptyListAndLoadingThatCreatesTheFile) {
    const std::string empty = items().LoadInventoryToString();
    EXPECT_EQ(EncryptorDecryptor::Decrypt(empty), R"({"inventory":[]})");
    EXPECT_FALSE(host.files->Exists(Items::kBackpackFile));

    items().AddItem(Expensive());
    // The item is still in memory while its file is gone, so the load has to both clear the list
    // and create the file.
    host.files->Delete(Items::kBackpackFile);
    ASSERT_TRUE(items().LoadInventoryFromString(empty));
    EXPECT_TRUE(items().GetInventory().empty());
    EXPECT_EQ(Stored(Items::kBackpackFile), empty);
}

TEST_F(InventoryFile, LoadFromStringStoresTheTextByteForByte) {
    items().AddItem(Expensive());
    const std::string copy = items().LoadInventoryToString();
    // Makes the list and the file differ from the copy; without this a load that did nothing would
    // pass.
    items().RemoveItem(0);
    ASSERT_TRUE(items().LoadInventoryFromString(copy));
    EXPECT_EQ(Stored(Items::kBackpackFile), copy);
    ASSERT_EQ(items().GetInventory().size(), 1u);
    EXPECT_EQ(items().GetInventory()[0]->price, kAboveInt32);
}

struct DamagedCase {
    const char* name;
    std::string content;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// The texts go wrong at different steps of reading: unscrambling, JSON parsing, the inventory key,
// then single fields. The last two lie just past a limit: type 9 follows RING, which is 8, and
// 2147483648 is one more than int32 holds.
std::vector<DamagedCase> DamagedCases() {
    return {
        {"NotBase64", "%%% not scrambled %%%"},
        {"EmptyFile", ""},
        {"NotJson", EncryptorDecryptor::Encrypt("inventory: sword")},
        {"NotAnInventory", EncryptorDecryptor::Encrypt(R"({"items":[]})")},
        {"ItemWithoutPrice",
         EncryptorDecryptor::Encrypt(R"({"inventory":[{"id":"a","name":"a","type":0,"sprite":"a","attack":1,)"
                                     R"("deff":0,"level":0,"min_lvl":1}]})")},
        {"UnknownType",
         EncryptorDecryptor::Encrypt(R"({"inventory":[{"id":"a","name":"a","type":9,"sprite":"a","attack":1,)"
                                     R"("deff":0,"level":0,"price":1,"min_lvl":1}]})")},
        {"AttackBeyondInt32",
         EncryptorDecryptor::Encrypt(R"({"inventory":[{"id":"a","name":"a","type":0,"sprite":"a",)"
                                     R"("attack":2147483648,"deff":0,"level":0,"price":1,"min_lvl":1}]})")},
    };
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one inherited through TestGame.
class DamagedInventoryFile : public InventoryFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedInventoryFile, AtStartUpLeavesTheListEmptyAndKeepsTheFileAside) {
    ASSERT_TRUE(host.files->Write(Items::kBackpackFile, GetParam().content));
    ASSERT_TRUE(host.files->Write(Items::kEquippedFile, GetParam().content));
    stats().AcceptTOS(true);
    Start();
    EXPECT_TRUE(items().GetInventory().empty());
    EXPECT_TRUE(items().GetEquipped().empty());

    // Both files are damaged, yet one popup reports them together, with the backpack's copy named
    // first.
    EXPECT_EQ(host.Text("InfoPopup/InfoPopupText"),
              FormatPhrase(Phrase("DATA_SET_ASIDE"), {SetAsideCopies(host.DataDir(), Items::kBackpackFile)[0] + ", " +
                                                      SetAsideCopies(host.DataDir(), Items::kEquippedFile)[0]}));
    // Saves a fresh backpack file under the normal name. The copies set aside must still hold the
    // damaged text afterwards, and the restart must find the new item.
    items().AddItem(Expensive());
    EXPECT_EQ(OnlySetAsideCopy(host.DataDir(), Items::kBackpackFile), GetParam().content);
    EXPECT_EQ(OnlySetAsideCopy(host.DataDir(), Items::kEquippedFile), GetParam().content);
    host.Restart();
    EXPECT_EQ(items().GetInventory().size(), 1u);
}

TEST_P(DamagedInventoryFile, LaterLoadKeepsTheListAsItWas) {
    items().AddItem(Expensive());
    ASSERT_TRUE(host.files->Write(Items::kBackpackFile, GetParam().content));
    // Unlike at start-up there is a good list in memory, and it wins over the unreadable file.
    items().LoadInventory();
    EXPECT_EQ(items().GetInventory().size(), 1u);
    EXPECT_FALSE(host.files->Exists(Items::kBackpackFile));
}

TEST_P(DamagedInventoryFile, FromStringIsRefusedBeforeAnythingIsWritten) {
    items().AddItem(Expensive());
    items().EquipItem(0);
    // After the equip, the backpack file holds an empty list and the equipped file one item. Both
    // refusals are measured against this state, including the attack that the worn item gives.
    const std::string equippedFile = Stored(Items::kEquippedFile);
    const std::int32_t attack = stats().GetAttack();

    EXPECT_FALSE(items().LoadInventoryFromString(GetParam().content));
    EXPECT_FALSE(items().LoadEquippedInventoryFromString(GetParam().content));
    EXPECT_EQ(items().GetEquipped().size(), 1u);
    EXPECT_EQ(Stored(Items::kEquippedFile), equippedFile);
    EXPECT_EQ(Unscrambled(Items::kBackpackFile), R"({"inventory":[]})");
    EXPECT_EQ(stats().GetAttack(), attack);
    EXPECT_TRUE(SetAsideCopies(host.DataDir(), Items::kEquippedFile).empty());
}

INSTANTIATE_TEST_SUITE_P(Contents, DamagedInventoryFile, ::testing::ValuesIn(DamagedCases()),
                         [](const auto& info) { return std::string(info.param.name); });
}

namespace {
// A game killed in the middle of equipping: the journal and the new backpack
// reached the disk, the equipped file and the stats did not.
class InterruptedMove : public InventoryFile {
protected:
    // Plays one complete move to collect genuine file texts from before and after it, then puts
    // the old equipped text back. That leaves the item in neither file, so a journal is the one
    // place it can be recovered from.
    void SetUp() override {
        InventoryFile::SetUp();
        StartPlaying();
        items().AddItem(std::make_shared<Item>(TestContent().items[0]));
        oldEquipped = Stored(Items::kEquippedFile);
        items().EquipItem(0);
        EXPECT_FALSE(host.files->Exists(Items::kMoveJournalFile));
        newBackpack = Stored(Items::kBackpackFile);
        newEquipped = Stored(Items::kEquippedFile);
        ASSERT_TRUE(host.files->Write(Items::kEquippedFile, oldEquipped));
        // Makes the saved attack wrong on purpose, so the right value after a restart must have
        // been worked out again from the equipped list.
        stats().SetAttack(0);
    }
    void WriteJournal(const std::string& text) { ASSERT_TRUE(host.files->Write(Items::kMoveJournalFile, text)); }

    std::string oldEquipped, newBackpack, newEquipped;
};

TEST_F(InterruptedMove, IsFinishedAtTheNextStartWithoutLosingTheItem) {
    // The journal carries the full new text of both files, still scrambled, so finishing the move
    // needs nothing from the old files.
    WriteJournal(Json{{"backpack", newBackpack}, {"equipped", newEquipped}}.dump());
    host.Restart();
    EXPECT_TRUE(items().GetInventory().empty());
    ASSERT_EQ(items().GetEquipped().size(), 1u);
    EXPECT_EQ(items().GetEquipped()[0]->name, "Short sword");
    // The sword gives 4; the other 5 is what the player has with nothing equipped, as the next
    // test shows.
    EXPECT_EQ(stats().GetAttack(), 4 + 5);
    EXPECT_FALSE(host.files->Exists(Items::kMoveJournalFile));
}

TEST_F(InterruptedMove, WithADamagedJournalLeavesTheFilesAsTheyAreAndKeepsStatsInStep) {
    // One half is good and the other is not, so the journal as a whole must be refused.
    WriteJournal(Json{{"backpack", newBackpack}, {"equipped", "not an inventory"}}.dump());
    host.Restart();
    EXPECT_TRUE(items().GetEquipped().empty());
    EXPECT_EQ(Stored(Items::kBackpackFile), newBackpack);
    EXPECT_EQ(stats().GetAttack(), 5);
    // An unusable journal is removed too, so later starts do not meet it again.
    EXPECT_FALSE(host.files->Exists(Items::kMoveJournalFile));
}
}
