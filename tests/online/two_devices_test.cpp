// One player, two devices: the local game services on one services folder,
// each device a headless game on its own data folder.
#include "OnlineTestGame.h"
#include "TemporaryFolder.h"
#include "host/headless/HeadlessHost.h"

namespace {
// Each test starts its devices by name. The name picks the data folder, so progress can pass
// between two devices only through the shared services folder.
class TwoDevices : public ::testing::Test {
protected:
    std::unique_ptr<HeadlessHost> StartDevice(const std::string& name) {
        HeadlessOptions options;
        options.dataDir = root_.Sub(name);
        options.servicesDir = root_.Sub("services");
        auto device = std::make_unique<HeadlessHost>(options);
        // An ASSERT macro cannot stand here, because it returns without a value and this function
        // returns the device.
        EXPECT_TRUE(device->localServices);
        device->Boot(TestContent());
        // Needs the scene that Boot creates, and comes before StartGame so that the start already
        // finds it accepted.
        device->scene().statsController.AcceptTOS(true);
        device->StartGame();
        device->Advance(4.0);
        device->scene().menuController.HideInfoPopup();
        // The sign-in and cloud controls that the tests tap are on this screen.
        device->scene().menuController.GoToMenu("settings");
        device->Advance(1.0);
        return device;
    }
    // The player taps the sign-in control and types an account name into the service's prompt.
    static void SignIn(HeadlessHost& device, const std::string& account) {
        // A failed ASSERT leaves this helper but not the calling test, so the callers check the
        // outcome themselves afterwards.
        ASSERT_TRUE(device.Tap("SettingsGUI/playGamesLogin"));
        ASSERT_TRUE(device.localServices->IsSignInPromptOpen());
        device.localServices->AnswerSignInPrompt(account);
        device.Advance(1.0);
    }

    // Outlives the devices, which are local to the test bodies and gone before the fixture's
    // members are destroyed.
    TemporaryFolder root_;
};

TEST_F(TwoDevices, ProgressSavedOnOneDeviceIsRestoredOnTheOther) {
    auto phone = StartDevice("phone");
    EXPECT_FALSE(phone->localServices->IsAuthenticated());
    SignIn(*phone, "ada");
    ASSERT_TRUE(phone->localServices->IsAuthenticated());
    StatsController& played = phone->scene().statsController;
    played.SetLevel(14);
    played.SetGold(5000);
    phone->scene().items.BuyItem(1);
    phone->scene().items.BuyItem(2);
    phone->scene().items.EquipItem(0);
    // Read after the purchases, because buying changes the amount and 5000 would no longer be
    // right.
    const std::int64_t gold = played.GetGold();
    const std::int32_t attack = played.GetAttack();
    ASSERT_TRUE(phone->Tap("SettingsGUI/cloudSaveBtn"));
    phone->Advance(1.0);
    EXPECT_EQ(phone->Text("InfoPopup/InfoPopupText"), phone->scene().phrases.Text("CLOUD_SAVE_SYNCED"));
    // The phone is closed before the tablet starts, so the tablet works from what was left in the
    // services folder.
    phone->Shutdown();

    auto tablet = StartDevice("tablet");
    EXPECT_FALSE(tablet->localServices->IsAuthenticated());
    // No dialog while signed out, so the one that opens after the sign-in comes from the cloud
    // save.
    EXPECT_FALSE(tablet->IsOpen("DialogPopup"));
    SignIn(*tablet, "ada");
    ASSERT_TRUE(tablet->IsOpen("DialogPopup"));
    // The restore runs within this tap; no time is advanced before the values are checked.
    ASSERT_TRUE(tablet->Tap("DialogPopup/DialogPopupBtn"));

    StatsController& restored = tablet->scene().statsController;
    EXPECT_EQ(restored.GetLevel(), 14);
    EXPECT_EQ(restored.GetGold(), gold);
    EXPECT_EQ(restored.GetAttack(), attack);
    Items& items = tablet->scene().items;
    ASSERT_EQ(items.GetInventory().size(), 1u);
    // The shield was bought first and equipped from index 0, which leaves the ring alone in the
    // backpack.
    EXPECT_EQ(items.GetInventory()[0]->name, "Copper ring");
    ASSERT_EQ(items.GetEquipped().size(), 1u);
    EXPECT_EQ(items.GetEquipped()[0]->name, "Oak shield");
    EXPECT_EQ(tablet->Text("InfoPopup/InfoPopupText"), tablet->scene().phrases.Text("CLOUD_SAVE_RESTORED"));
    const std::vector<LeaderboardView> boards = tablet->localServices->Leaderboards();
    ASSERT_FALSE(boards[0].rows.empty());
    EXPECT_EQ(boards[0].rows[0].best, 14);
}

TEST_F(TwoDevices, DeviceThatSignedInBeforeSignsInSilentlyAtTheNextStart) {
    auto phone = StartDevice("phone");
    SignIn(*phone, "ada");
    // Restarts on the same data folder. The closed prompt below shows that the account was taken
    // up again without asking the player.
    phone->Restart();
    phone->Advance(1.0);
    EXPECT_TRUE(phone->localServices->IsAuthenticated());
    EXPECT_FALSE(phone->localServices->IsSignInPromptOpen());
}
}
