// Starts the real game window offscreen on a fresh data folder and reads what
// the status bars and the save screens show.
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "qt/WindowDriver.h"

Q_IMPORT_QML_PLUGIN(BrackwynPlugin)

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> window_;

private slots:
    void init() {
        window_ = std::make_unique<WindowDriver>(BRACKWYN_TEST_CONTENT_DIR, BRACKWYN_TEST_SCREENSHOT_DIR);
        QVERIFY(window_->Start());
    }

    void cleanup() { window_.reset(); }

    void freshStartShowsFullEnergyAndStartingValues() {
        QCOMPARE(window_->TextOf("StartMenuGUI/Bars/hpText"), QStringLiteral("HP: 20/20 <font color=\"#ff5a5a\">\u2665</font>"));
        QVERIFY(window_->TextOf("StartMenuGUI/Bars/energyText").endsWith(": 500/500 [4/s]"));
        QVERIFY(window_->TextOf("StartMenuGUI/Bars/goldText").endsWith(": 1K"));
        QVERIFY(window_->TextOf("StartMenuGUI/Bars/levelText").endsWith(": 1"));
    }

    void escapeOnTheStartScreenOpensTheExitDialog() {
        window_->Back();
        QVERIFY(window_->IsOpen("ExitDialog"));
    }

    void signInPromptIsBuiltWhenItOpensAndTakesTheKeys() {
        QQuickWindow* window = window_->Window();
        QVERIFY(window_->Find("ServicesSignInPrompt") == nullptr);
        window_->GameScene().gameManager.SignInGoogleGames(false);
        QTRY_VERIFY_WITH_TIMEOUT(WindowDriver::IsDrawn(window_->Find("ServicesSignInPrompt")),
                                 WindowDriver::kSettleTimeoutMs);
        QVERIFY(window->activeFocusItem() != nullptr && window->activeFocusItem()->inherits("QQuickTextInput"));
        window_->Shoot("sign_in_prompt");
    }

    void backupsScreenShowsTheDaysBackupAndTheDialogsFileCarriesTheSave() {
        QVERIFY(window_->Open("settings"));
        QVERIFY(window_->TapButton("SettingsGUI/backupsBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(WindowDriver::IsDrawn(window_->Find("BackupsGUI/row0")), WindowDriver::kSettleTimeoutMs);
        QVERIFY(!WindowDriver::IsDrawn(window_->Find("BackupsGUI/row1")));
        window_->Shoot("backups");

        StatsController& stats = window_->GameScene().statsController;
        stats.SetGold(4321);
        QTemporaryDir folder;
        // The file dialog hands back a bare path when the player types the name.
        const QString file = folder.path() + "/carried.json";
        GameBridge::instance->exportSave(QUrl(file));
        QVERIFY(QFile::exists(file));
        stats.SetGold(5);
        GameBridge::instance->importSave(QUrl::fromLocalFile(file));
        QCOMPARE(stats.GetGold(), 4321);
        QVERIFY(window_->IsOpen("InfoPopup"));
    }

    void settingsScreenSetsTheTextSizeAndReducedMotion() {
        DisplaySettings& display = window_->GameScene().displaySettings;
        QVERIFY(window_->Open("settings"));
        QVERIFY(window_->Tap("SettingsGUI/textSize/2"));
        QCOMPARE(display.TextSizePercent(), 130);
        QVERIFY(window_->Tap("SettingsGUI/reduceMotionToggle"));
        QVERIFY(display.ReduceMotion());
        window_->Shoot("settings_display");
    }

    void monsterListOpensScrolledToTheMarkedMonsterNearestThePlayer() {
        constexpr std::int32_t kFarDownTheList = 200;
        Scene& scene = window_->GameScene();
        scene.statsController.SetLevel(kFarDownTheList);
        QVERIFY(window_->Open("monsters"));
        const std::int32_t nearest = scene.combat->monstersList.NearestToPlayer();
        const QString marker = QStringLiteral("MonstersGUI/monsterList/%1/nearMarker").arg(nearest);
        QTRY_VERIFY_WITH_TIMEOUT(WindowDriver::IsDrawn(window_->Find(marker)), WindowDriver::kSettleTimeoutMs);
        const QQuickItem* list = window_->Find("MonstersGUI/monsterList");
        const QQuickItem* drawn = window_->Find(marker);
        const QRectF box = drawn->mapRectToItem(list, QRectF(0, 0, drawn->width(), drawn->height()));
        QVERIFY2(box.top() >= 0 && box.bottom() <= list->height(), "the marked row is in view");
        QCOMPARE(window_->DrawnTextOf(QStringLiteral("MonstersGUI/monsterList/%1/monsterName").arg(nearest)),
                 QString::fromStdString(scene.monsters.monsterList[static_cast<std::size_t>(nearest)].name));
        window_->Shoot("monsters_nearest");
    }
};

int main(int argc, char** argv) { return RunWindowTest<WindowTest>(argc, argv); }

#include "window_test.moc"
