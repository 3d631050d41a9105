// Plays the item screens in the real window, offscreen, by tapping what is
// drawn: buy in the shop, equip, upgrade at the blacksmith, sell, switch the
// language and back. Each screen is saved as a PNG into the build folder.
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "items/Items.h"
#include "qt/WindowDriver.h"
#include "scene/ItemScreens.h"

// Plays through the item screens as a player would and checks the game's state next to what the
// window shows. Taps go through WindowDriver, which waits for the game to settle after each one,
// so the checks can follow directly. The long test is one chain: the sword it buys is the one it
// equips and upgrades, and the gold left by one step is the base for the next, so its steps cannot
// be reordered. The other tests cover the quest screen and the blacksmith's mini game.
Q_IMPORT_QML_PLUGIN(BrackwynPlugin)

namespace {
// Positions in the language dropdown, whose rows are found by number; the test confirms each by
// the language name that results.
constexpr int kGermanIndex = 5;
constexpr int kEnglishIndex = 0;
}

// Qt Test calls init before and cleanup after each test slot, so every test gets its own window
// and data folder and no gold or items carry over.
class ItemsFlowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> window_;

    Scene& GameScene() const { return window_->GameScene(); }
    QQuickItem* Find(const QString& name) const { return window_->Find(name); }
    bool Tap(const QString& name) { return window_->Tap(name); }
    // Reads the text even of an item that is not drawn, and gives "<missing>" if there is none of
    // that name.
    QString TextOf(const QString& name) const { return window_->TextOf(name); }
    // QVERIFY2 returns without a value when it fails, so a helper that uses it has to be void.
    void Open(const char* menu) { QVERIFY2(window_->Open(menu), menu); }
    void Shoot(const QString& name) { QVERIFY2(window_->Shoot(name), qPrintable(name)); }
    bool Filled(const QString& slot) const { return Find(slot)->property("filled").toBool(); }
    bool DialogOpen() const { return GameScene().controls.At("DialogPopup").IsOpen(); }

private slots:
    void init() {
        window_ = std::make_unique<WindowDriver>(BRACKWYN_TEST_CONTENT_DIR, BRACKWYN_TEST_SCREENSHOT_DIR);
        // No seed is passed, so the rolls differ from run to run and the checks here must hold for
        // any of them.
        QVERIFY(window_->Start());
    }

    void cleanup() { window_.reset(); }

    void buyEquipUpgradeSellAndSwitchLanguage() {
        Scene& scene = GameScene();
        // Catalogue entries 0 and 1 are also cells 0 and 1 of the shop grid, which the gold checks
        // after each purchase rely on.
        const Item& sword = scene.items.GetItem(0);
        const Item& shield = scene.items.GetItem(1);
        // Enough for both purchases and an upgrade, whatever the catalogue charges.
        scene.statsController.AddGold(2 * (sword.price + shield.price));
        // Read after the gift of gold, so the purchase alone explains the difference.
        const std::int64_t startGold = scene.statsController.GetGold();

        Open("shop");
        Shoot("shop");
        QVERIFY(Tap("ShopGUI/shopGrid/0"));
        QVERIFY(DialogOpen());
        Shoot("shop_buy_dialog");
        // The same button confirms buying, equipping, upgrading and selling; what it does depends
        // on the slot that opened the dialog.
        QVERIFY(Tap("DialogPopup/DialogPopupBtn"));
        QVERIFY(!DialogOpen());
        QCOMPARE(scene.statsController.GetGold(), startGold - sword.price);
        QCOMPARE(scene.items.GetInventory().size(), std::size_t{1});
        QVERIFY(Filled("ShopGUI/backpack/0"));
        QVERIFY(!Filled("ShopGUI/backpack/1"));

        Open("eq");
        // Taken while the sword is still in the backpack, as the base for both the equip and the
        // upgrade checks.
        const std::int32_t attackBefore = scene.statsController.GetAttack();
        QVERIFY(TextOf("EQGUI/statsText").contains(QString::number(attackBefore)));
        Shoot("eq_backpack");
        QVERIFY(Tap("EQGUI/backpack/0"));
        QVERIFY(DialogOpen());
        Shoot("eq_item_dialog");
        QVERIFY(Tap("DialogPopup/DialogPopupBtn"));
        QCOMPARE(scene.statsController.GetAttack(), attackBefore + sword.attack);
        QVERIFY(TextOf("EQGUI/statsText").contains(QString::number(attackBefore + sword.attack)));
        // Equipping moves the sword out of the backpack rather than copying it.
        QVERIFY(scene.items.GetInventory().empty());
        QVERIFY(!Filled("EQGUI/backpack/0"));
        // The slot's item property is an object of its own, and its sprite is a path that must end
        // in the catalogue's sprite name.
        const QVariant swordSlot = Find("EQGUI/equipped/0")->property("item");
        QVERIFY(swordSlot.value<QObject*>()->property("sprite").toString().endsWith("/eq/" +
                                                                                   QString::fromStdString(sword.sprite) + ".svg"));
        Shoot("eq_equipped");

        Open("blacksmith");
        Shoot("blacksmith");
        QVERIFY(Tap("BlacksmithGUI/equipped/0"));
        QVERIFY(DialogOpen());
        // The upgrade's price is not known here, so the check below only asks that gold went down.
        const std::int64_t goldBeforeUpgrade = scene.statsController.GetGold();
        QVERIFY(Tap("DialogPopup/DialogPopupBtn"));
        // Below level 10 an upgrade always succeeds, and the next level is offered at once.
        QCOMPARE(scene.items.GetEquipped().front()->level, 1);
        QVERIFY(scene.statsController.GetGold() < goldBeforeUpgrade);
        QVERIFY(scene.controls.At("blacksmithStatus").IsOpen());
        QVERIFY(WindowDriver::IsDrawn(Find("blacksmithStatus/blacksmithStatusText")));
        QVERIFY(DialogOpen());
        Shoot("blacksmith_upgraded");
        // The dialog stayed open to offer the next level, so it has to be closed by hand; the
        // status message must go with it.
        QVERIFY(Tap("DialogPopup/closeBtn"));
        QVERIFY(!scene.controls.At("blacksmithStatus").IsOpen());
        QCOMPARE(Find("BlacksmithGUI/equipped/0")->property("level").value<QObject*>()->property("text").toString(),
                 QStringLiteral("+1"));
        // Above the plain sword's attack, so the new level has to count while the item is worn.
        QVERIFY(scene.statsController.GetAttack() > attackBefore + sword.attack);

        Open("shop");
        QVERIFY(Tap("ShopGUI/shopGrid/1"));
        QVERIFY(Tap("DialogPopup/DialogPopupBtn"));
        // The sword is worn, so the shield is the only item in the backpack and sits in slot 0 for
        // the sale.
        QCOMPARE(scene.items.GetInventory().size(), std::size_t{1});
        const std::int64_t goldBeforeSale = scene.statsController.GetGold();
        QVERIFY(Tap("ShopGUI/backpack/0"));
        QVERIFY(DialogOpen());
        Shoot("shop_sell_dialog");
        QVERIFY(Tap("DialogPopup/DialogPopupBtn"));
        // A sale pays a quarter of the price: a shield costing 200 would bring 50.
        QCOMPARE(scene.statsController.GetGold(), goldBeforeSale + shield.price / 4);
        QVERIFY(scene.items.GetInventory().empty());
        QVERIFY(!Filled("ShopGUI/backpack/0"));
        Shoot("shop_after_sale");

        Open("settings");
        // Kept to prove that the label really changes with German and comes back with English.
        const QString english = TextOf("SettingsGUI/soundLabel");
        Shoot("settings");
        QVERIFY(Tap("SettingsGUI/languageDropdown"));
        Shoot("settings_languages");
        QVERIFY(Tap(QStringLiteral("SettingsGUI/languageDropdown/%1").arg(kGermanIndex)));
        QCOMPARE(QString::fromStdString(scene.phrases.CurrentLanguage()), QStringLiteral("German"));
        QCOMPARE(TextOf("SettingsGUI/soundLabel"), QString::fromStdString(scene.phrases.Text("SETTINGS_SOUND")));
        QVERIFY(TextOf("SettingsGUI/soundLabel") != english);
        Shoot("settings_german");
        // Visits the screens while German is active; Open fails if one does not come to stand
        // alone in view.
        for (const char* menu : {"eq", "shop", "blacksmith", "quests"}) {
            Open(menu);
            Shoot(QStringLiteral("%1_german").arg(menu));
        }
        Open("settings");
        QVERIFY(Tap("SettingsGUI/languageDropdown"));
        QVERIFY(Tap(QStringLiteral("SettingsGUI/languageDropdown/%1").arg(kEnglishIndex)));
        QCOMPARE(QString::fromStdString(scene.phrases.CurrentLanguage()), QStringLiteral("English"));
        QCOMPARE(TextOf("SettingsGUI/soundLabel"), english);
    }

    void questsShowTheTaskAndItsPreview() {
        Open("quests");
        Shoot("quests");
        QVERIFY(TextOf("QuestsGUI/taskInfo").contains(
            QString::fromStdString(GameScene().statsController.GetCurrentTaskMonster())));
        QVERIFY(Filled("QuestsGUI/previewItem"));
        // No monster has been fought in this fresh game, so the task cannot be complete and a
        // popup has to answer.
        QVERIFY(Tap("QuestsGUI/completeTaskBtn"));
        QVERIFY(GameScene().controls.At("InfoPopup").IsOpen());
        Shoot("quests_not_done");
    }

    // The window's random draws cannot be scripted, so the failed upgrade is stood in for by starting the game.
    void miniGameSweepsAndStopsOnTap() {
        Scene& scene = GameScene();
        Open("blacksmith");
        // A copy, so that raising its level leaves the catalogue's entry as it is.
        auto item = std::make_shared<Item>(scene.items.GetItem(0));
        item->level = 50;
        ItemScreens& screens = *scene.itemScreens;
        screens.bsMiniGame.StartMiniGame(0, item->level, item, &screens.blacksmithBackpack, nullptr);
        const Slider& slider = scene.controls.As<Slider>("BSMiniGame/slider");
        const double first = slider.Value();
        // The value has to change without input, which shows that the sweep runs on the game's
        // frames.
        QTRY_VERIFY_WITH_TIMEOUT(slider.Value() != first, WindowDriver::kSettleTimeoutMs);
        QVERIFY(window_->Settle());
        QVERIFY(WindowDriver::IsDrawn(Find("BSMiniGame/line")));
        Shoot("minigame");
        QVERIFY(Tap("BSMiniGame/stopBtn"));
        QVERIFY(!scene.controls.At("BSMiniGame").IsOpen());
        // Where the slider stops depends on timing, so only the appearance of a result is checked,
        // not whether it is a success.
        QVERIFY(scene.controls.At("InfoPopup").IsOpen());
        Shoot("minigame_result");
    }
};

int main(int argc, char** argv) { return RunWindowTest<ItemsFlowTest>(argc, argv); }

#include "items_flow_test.moc"
