// The game starts on damaged stores and files, shows its screens and keeps
// whatever the damage left readable.
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "core/EncryptorDecryptor.h"
#include "support/SetAsideCopies.h"
#include "support/TestGame.h"

namespace {
namespace fs = std::filesystem;

// Level and gold both differ from the defaults below, so a value that was kept can be told from
// one that was reset.
constexpr std::int32_t kLevel = 7;
constexpr std::int64_t kGold = 4321;
constexpr std::int32_t kDefaultLevel = 1;
constexpr std::int64_t kDefaultGold = 1000;
constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;
constexpr std::size_t kRandomBytes = 4096;
constexpr const char* kStoreFile = "prefs.sqlite3";

// Pairs the name GoToMenu takes with the control that must then be the current menu.
const std::vector<std::pair<std::string, std::string>> kScreens = {
    {"monsters", "MonstersGUI"}, {"quests", "QuestsGUI"},   {"eq", "EQGUI"},         {"shop", "ShopGUI"},
    {"blacksmith", "BlacksmithGUI"}, {"settings", "SettingsGUI"}, {"shaman", "ShamanGUI"}, {"info", "InfoGUI"}};

// Seeded with the count, so each run damages the files with the same bytes and a failure can be
// repeated. Printable bytes run from space to '~'.
std::string RandomBytes(std::size_t count, bool printable) {
    std::mt19937 generator(static_cast<std::uint32_t>(count));
    // Draws int values because the standard does not allow char as the type of this distribution.
    std::uniform_int_distribution<int> byte(printable ? ' ' : 0, printable ? '~' : 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(generator));
    return bytes;
}

void WriteFile(const fs::path& path, const std::string& content) {
    // The stream is a temporary, closed at the end of this statement, so the content is written
    // out before the game starts.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes one raw text under a value's key, with the game closed.
void StoreRaw(const fs::path& dir, const std::string& name, const std::string& stored) {
    std::string error;
    auto store = SqlitePreferenceStore::Open((dir / kStoreFile).string(), error);
    ASSERT_TRUE(store) << error;
    // The name is hashed as the game does it, but the value goes in exactly as given, without
    // encryption. That is how a case plants text the game cannot read.
    store->SetString(EncryptorDecryptor::GetSha256Hash(name), stored);
}

// One kind of damage and what must survive it. The flags are the expected state after the next
// start.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
    // The file the damage hit, which must be kept aside unchanged; empty when none.
    const char* keptAside;
    bool storeKept;
    bool levelKept;
    bool goldKept;
    bool backpackKept;
    bool equippedKept;
};

// GoogleTest finds this by its name and prints the case's name in place of the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// After the damage, each row gives the file kept aside and then the flags for store, level, gold,
// backpack and equipped, in that order.
const DamageCase kCases[] = {
    {"TruncatedStore",
     [](const fs::path& dir) {
         // The log the store keeps beside it could restore the pages; here it is gone too.
         fs::remove(dir / (std::string(kStoreFile) + "-wal"));
         // Level and gold live in this file and fall back to their defaults. The backpack and the
         // equipped items have files of their own and survive.
         fs::resize_file(dir / kStoreFile, fs::file_size(dir / kStoreFile) / 2);
     },
     "", false,
     false, false, true, true},
    {"ValueThatIsNotBase64", [](const fs::path& dir) { StoreRaw(dir, "Gold", "not base64!"); }, "", true, true, false,
     true, true},
    {"Base64ValueThatIsNotANumber",
     [](const fs::path& dir) { StoreRaw(dir, "Level", EncryptorDecryptor::Encrypt("seven")); }, "", true, false, true,
     true, true},
    {"BackpackOfRandomBytes",
     [](const fs::path& dir) { WriteFile(dir / Items::kBackpackFile, RandomBytes(kRandomBytes, false)); },
     Items::kBackpackFile, true, true, true, false, true},
    {"EmptyBackpackFile", [](const fs::path& dir) { WriteFile(dir / Items::kBackpackFile, ""); }, Items::kBackpackFile,
     true, true, true, false, true},
    {"TenMegabyteBackpackFile",
     [](const fs::path& dir) { WriteFile(dir / Items::kBackpackFile, RandomBytes(kTenMegabytes, true)); },
     Items::kBackpackFile, true, true, true, false, true},
    {"EquippedOfRandomBytes",
     [](const fs::path& dir) { WriteFile(dir / Items::kEquippedFile, RandomBytes(kRandomBytes, false)); },
     Items::kEquippedFile, true, true, true, true, false},
};

// Every case plays an undamaged first session in a folder of its own. The test then damages the
// closed game's files and starts a second game on them.
class BadDataAtStart : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        // The process id and the case name keep test runs going on at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("brackwyn-bad-data-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        PlayFirstSession();
    }
    void TearDown() override { fs::remove_all(dir_); }

    HeadlessOptions Options() const {
        HeadlessOptions options;
        options.dataDir = dir_.string();
        return options;
    }
    // A player with a level, gold, two items in the backpack and a sword in hand.
    void PlayFirstSession() {
        HeadlessHost host(Options());
        ASSERT_TRUE(host.Boot(TestContent()));
        StatsController& stats = host.scene().statsController;
        stats.AcceptTOS(true);
        host.StartGame();
        stats.SetLevel(kLevel);
        stats.SetGold(kGold);
        Items& items = host.scene().items;
        // Three items are bought and one of them is equipped, which gives the two in the backpack
        // and the one in hand that the test counts later.
        items.BuyItem(0);
        items.BuyItem(1);
        items.BuyItem(2);
        items.EquipItem(0);
        host.Shutdown();
    }
    fs::path dir_;
};

TEST_P(BadDataAtStart, StartsShowsEveryScreenAndKeepsWhatIsReadable) {
    const DamageCase& c = GetParam();
    c.damage(dir_);
    // Read after the damage but before the game starts, since starting may move the file. An empty
    // name means that no file is to be kept aside.
    const std::string damagedBytes = *c.keptAside ? ReadFile(dir_ / c.keptAside) : std::string{};

    HeadlessHost host(Options());
    ASSERT_TRUE(host.Boot(TestContent()));
    host.StartGame();
    // A lost store must leave exactly one copy, and the popup must name that copy. This is read
    // before the popup is hidden further down.
    if (!c.storeKept) {
        const auto copies = SetAsideCopies(dir_.string(), kStoreFile);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_NE(host.Text("InfoPopup/InfoPopupText").find(copies[0]), std::string::npos) << "the player is told";
    }
    host.Advance(4.0);
    MenuController& menu = host.scene().menuController;
    menu.HideInfoPopup();
    host.scene().controls.As<Button>("TOSPopup/acceptBtn").Click();
    for (const auto& [name, panel] : kScreens) {
        menu.GoToMenu(name);
        host.Advance(1.0);
        // Compares addresses, so it has to be the very same panel and not just one of the same
        // name.
        EXPECT_EQ(menu.CurrentMenu(), &host.At(panel)) << name;
    }

    StatsController& stats = host.scene().statsController;
    Items& items = host.scene().items;
    EXPECT_EQ(stats.GetLevel(), c.levelKept ? kLevel : kDefaultLevel);
    // The daily reward of the new day may add to the gold; it never takes any.
    EXPECT_GE(stats.GetGold(), c.goldKept ? kGold : kDefaultGold);
    // With the gold lost, the amount must lie from 1000 to below 4321. A higher one would mean
    // that the old value had been read after all.
    if (!c.goldKept) {
        EXPECT_LT(stats.GetGold(), kGold);
    }
    EXPECT_EQ(items.GetInventory().size(), c.backpackKept ? 2u : 0u);
    // Stops the test on a wrong count, because the first item is read just below.
    ASSERT_EQ(items.GetEquipped().size(), c.equippedKept ? 1u : 0u);
    if (c.equippedKept) {
        EXPECT_EQ(items.GetEquipped()[0]->name, "Short sword");
    }

    bool storeMovedAside = false;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        storeMovedAside |= entry.path().filename().string().starts_with(std::string(kStoreFile) + ".damaged");
    }
    // Holds both ways: a lost store must have been moved aside, and a single unreadable value must
    // not cost the player the whole store.
    EXPECT_EQ(storeMovedAside, !c.storeKept);

    // The next save of that list must not overwrite the damaged copy.
    items.BuyItem(0);
    // Buying changes the backpack and unequipping changes what is worn, so the game has reason to
    // save either list again before the copy is compared.
    items.UnequipItem(0);
    if (*c.keptAside) {
        EXPECT_EQ(OnlySetAsideCopy(dir_.string(), c.keptAside), damagedBytes);
    }
}

// Uses the case's name as the test's name. GoogleTest accepts only letters, digits and underscores
// there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Damage, BadDataAtStart, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
}
