// The kill test's scripted player really plays: within a few minutes it has
// fought, auto-fought, bought, equipped, upgraded and entered the ruins.
#include "host/common/AutoPlayer.h"
#include "support/TestGame.h"

namespace {
constexpr std::uint32_t kSeed = 11;
constexpr double kPlaySeconds = 180.0;

TEST_F(TestGame, AutoPlayerWalksTheFightShopEquipmentBlacksmithAndRuins) {
    Start();
    AutoPlayer player(host.scene(), kSeed);
    player.Start();
    host.Advance(kPlaySeconds);
    for (const char* event : {"fight", "autofight", "buy_item", "equip_item", "upgrade_item", "enter_ruins"}) {
        EXPECT_FALSE(host.analytics.Named(event).empty()) << event;
    }
}
}
