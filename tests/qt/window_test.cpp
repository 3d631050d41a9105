// Starts the real game window offscreen on a fresh data folder and reads what
// the status bars and the save screens show.
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>

#include "qt/WindowDriver.h"
#include "scene/OnlineScene.h"

// A statically linked QML plugin has to be named in the program, or the linker may drop it and its
// QML import fails.
Q_IMPORT_QML_PLUGIN(BrackwynPlugin)

using PopupStep = std::function<bool(WindowDriver&)>;
// Lets the data table's column and QFETCH carry a function as a value.
Q_DECLARE_METATYPE(PopupStep)

class WindowTest : public QObject {
    Q_OBJECT

private:
    // Built anew by init() and dropped by cleanup(), so no popup or focus is carried from one test
    // into the next.
    std::unique_ptr<WindowDriver> window_;

    // Keeps the event loop running while it polls. On timeout it gives false instead of failing
    // the test, so that steps can be chained with && and checked once by the caller.
    static bool Eventually(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, WindowDriver::kSettleTimeoutMs);
    }
    // Needs the settings screen to be open, since the button tapped is on it. Waiting until the
    // prompt is drawn matters to callers that type next.
    static bool OpenPrompt(WindowDriver& w) {
        return w.TapButton("SettingsGUI/playGamesLogin") &&
               Eventually([&] { return WindowDriver::IsDrawn(w.Find("ServicesSignInPrompt")); });
    }
    // The keys go to the window, not to a named field, so they land in whatever holds the focus at
    // that moment.
    static void Type(WindowDriver& w, const char* text) {
        for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(w.Window(), *c);
    }
    // Opens the prompt, types the name and continues, then waits for the service to report the
    // sign-in, which need not be complete when the tap returns.
    static bool SignInAs(WindowDriver& w, const char* account) {
        if (!OpenPrompt(w)) return false;
        Type(w, account);
        return w.Tap("ServicesSignInPrompt/continue") &&
               Eventually([&] { return w.GameScene().host.services.IsAuthenticated(); });
    }
    // Asks the scene's own control and not the QML item, unlike the IsDrawn checks.
    static bool Shown(WindowDriver& w, const char* path) {
        return Eventually([&] { return w.GameScene().controls.At(path).IsShown(); });
    }

private slots:
    void init() {
        window_ = std::make_unique<WindowDriver>(BRACKWYN_TEST_CONTENT_DIR, BRACKWYN_TEST_SCREENSHOT_DIR);
        // When this check fails, QTest skips the test function, so the tests can rely on a started
        // window.
        QVERIFY(window_->Start());
    }

    void cleanup() { window_.reset(); }

    void freshStartShowsFullEnergyAndStartingValues() {
        QCOMPARE(window_->TextOf("StartMenuGUI/Bars/hpText"), QStringLiteral("HP: 20/20 <font color=\"#ff5a5a\">\u2665</font>"));
        // Only the end of the text is compared, so the label before the colon is free to change;
        // the numbers are not.
        QVERIFY(window_->TextOf("StartMenuGUI/Bars/energyText").endsWith(": 500/500 [4/s]"));
        // The 1000 gold of a new game is shown shortened.
        QVERIFY(window_->TextOf("StartMenuGUI/Bars/goldText").endsWith(": 1K"));
        QVERIFY(window_->TextOf("StartMenuGUI/Bars/levelText").endsWith(": 1"));
    }

    void escapeOnTheStartScreenOpensTheExitDialog() {
        window_->Back();
        QVERIFY(window_->IsOpen("ExitDialog"));
    }

    // Each row opens something that can take the back key and closes it again. The second column
    // says whether this happens over the start screen or over settings, which decides what back
    // must do afterwards.
    void backKeyWorksAgainAfterAPopupOrPromptCloses_data() {
        QTest::addColumn<PopupStep>("openAndClose");
        QTest::addColumn<bool>("onTheStartScreen");
        QTest::newRow("sign-in prompt cancelled")
            << PopupStep([](WindowDriver& w) { return OpenPrompt(w) && w.Tap("ServicesSignInPrompt/cancel"); })
            << false;
        QTest::newRow("sign-in prompt continued")
            << PopupStep([](WindowDriver& w) { return SignInAs(w, "Ann"); }) << false;
        // Passes through two popups in turn: cancelling the sign-in brings up an information
        // popup, and that has to be closed as well.
        QTest::newRow("cloud save while signed out") << PopupStep([](WindowDriver& w) {
            return w.TapButton("SettingsGUI/cloudSaveBtn") &&
                   Eventually([&] { return WindowDriver::IsDrawn(w.Find("ServicesSignInPrompt")); }) &&
                   w.Tap("ServicesSignInPrompt/cancel") && Shown(w, "InfoPopup") && w.TapButton("InfoPopup/closeBtn");
        }) << false;
        QTest::newRow("dialog") << PopupStep([](WindowDriver& w) {
            w.GameScene().menuController.ShowDialogPopup("?", "OK", [] {});
            return Shown(w, "DialogPopup") && w.TapButton("DialogPopup/closeBtn");
        }) << false;
        QTest::newRow("information popup") << PopupStep([](WindowDriver& w) {
            w.GameScene().menuController.ShowInfoPopup("!");
            return Shown(w, "InfoPopup") && w.TapButton("InfoPopup/closeBtn");
        }) << false;
        QTest::newRow("exit dialog") << PopupStep([](WindowDriver& w) {
            w.Back();
            // Waits until the dialog has gone. The test then looks for this same dialog to open
            // again, and one still closing would pass for it.
            return Shown(w, "ExitDialog") && w.TapButton("ExitDialog/exitNoBtn") &&
                   Eventually([&] { return !w.GameScene().controls.At("ExitDialog").IsShown(); });
        }) << true;
        QTest::newRow("terms") << PopupStep([](WindowDriver& w) {
            w.GameScene().menuController.ShowTOSPopup();
            return Shown(w, "TOSPopup") && w.TapButton("TOSPopup/acceptBtn");
        }) << false;
        QTest::newRow("auto-heal field edited") << PopupStep([](WindowDriver& w) {
            // Without the focus the key press would miss the field and the row would prove
            // nothing. The item is looked up only after the tap on it has succeeded.
            if (!w.Tap("SettingsGUI/healInput") || !w.Find("SettingsGUI/healInput")->hasActiveFocus()) return false;
            Type(w, "5");
            QTest::keyClick(w.Window(), Qt::Key_Return);
            return true;
        }) << false;
        QTest::newRow("services screen") << PopupStep([](WindowDriver& w) {
            return SignInAs(w, "Ann") && w.TapButton("SettingsGUI/achievementsBtn") &&
                   Eventually([&] { return WindowDriver::IsDrawn(w.Find("ServicesPage/close")); }) &&
                   w.Tap("ServicesPage/close");
        }) << false;
    }

    // Settings' back leads to the start screen, the start screen's opens the exit dialog; a key still held by
    // a closed popup would do neither.
    void backKeyWorksAgainAfterAPopupOrPromptCloses() {
        QFETCH(PopupStep, openAndClose);
        QFETCH(bool, onTheStartScreen);
        if (!onTheStartScreen) QVERIFY(window_->Open("settings"));
        QVERIFY(openAndClose(*window_));
        // Lets the closing finish, so that the back key meets the screen beneath and not a popup
        // on its way out.
        QVERIFY(window_->Settle());
        window_->Back();
        const Scene& scene = window_->GameScene();
        if (onTheStartScreen) {
            QVERIFY(Eventually([&] { return scene.controls.At("ExitDialog").IsShown(); }));
        } else {
            QVERIFY(Eventually([&] { return !scene.controls.At("SettingsGUI").IsShown(); }));
            QVERIFY(scene.controls.At("StartMenuGUI").IsShown());
        }
    }

    void signInPromptStartsEmptyBesideTheAccountList() {
        QVERIFY(window_->Open("settings"));
        QVERIFY(SignInAs(*window_, "Ann"));
        // Signing out and asking again brings the prompt back in a game that has already seen the
        // account "Ann", the case in which an old name could be left in the field.
        window_->GameScene().online->signIn.PlayGamesLogout();
        window_->GameScene().gameManager.SignInGoogleGames(false);
        QVERIFY(Eventually([this] { return WindowDriver::IsDrawn(window_->Find("ServicesSignInPrompt")); }));
        QCOMPARE(window_->TextOf("ServicesSignInPrompt/name"), QString());
        Type(*window_, "Bo");
        // Nothing was tapped before typing, so this also shows that the field had the focus by
        // itself.
        QCOMPARE(window_->TextOf("ServicesSignInPrompt/name"), QStringLiteral("Bo"));
    }

    void signInPromptIsBuiltWhenItOpensAndTakesTheKeys() {
        QQuickWindow* window = window_->Window();
        // Nothing is found before the first opening. A prompt built together with the window would
        // fail here.
        QVERIFY(window_->Find("ServicesSignInPrompt") == nullptr);
        window_->GameScene().gameManager.SignInGoogleGames(false);
        // The whole expression is evaluated again on each try, so the lookup finds the item once
        // it has been built.
        QTRY_VERIFY_WITH_TIMEOUT(WindowDriver::IsDrawn(window_->Find("ServicesSignInPrompt")),
                                 WindowDriver::kSettleTimeoutMs);
        // The text input's class is private to Qt Quick, so it is recognised by its class name.
        // The null check must come first, as a window may have no focused item.
        QVERIFY(window->activeFocusItem() != nullptr && window->activeFocusItem()->inherits("QQuickTextInput"));
        window_->Shoot("sign_in_prompt");
    }

    void backupsScreenShowsTheDaysBackupAndTheDialogsFileCarriesTheSave() {
        QVERIFY(window_->Open("settings"));
        QVERIFY(window_->TapButton("SettingsGUI/backupsBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(WindowDriver::IsDrawn(window_->Find("BackupsGUI/row0")), WindowDriver::kSettleTimeoutMs);
        // A fresh data folder has one backup, so a second row must not be visible.
        QVERIFY(!WindowDriver::IsDrawn(window_->Find("BackupsGUI/row1")));
        window_->Shoot("backups");

        StatsController& stats = window_->GameScene().statsController;
        stats.SetGold(4321);
        QTemporaryDir folder;
        // The file dialog hands back a bare path when the player types the name.
        const QString file = folder.path() + "/carried.json";
        GameBridge::instance->exportSave(QUrl(file));
        QVERIFY(QFile::exists(file));
        // Gold goes from 4321 to 5 between export and import, so getting 4321 back proves that it
        // came from the file.
        stats.SetGold(5);
        // Here the path is a proper file URL, while the export was given a bare path; both forms
        // have to work.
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
        // High enough that the nearest monster lies well below the first rows, so the list has to
        // scroll to show it.
        constexpr std::int32_t kFarDownTheList = 200;
        Scene& scene = window_->GameScene();
        scene.statsController.SetLevel(kFarDownTheList);
        QVERIFY(window_->Open("monsters"));
        // One index serves three times: in the path of the marker, in the path of the name and as
        // the position in the scene's monster list.
        const std::int32_t nearest = scene.combat->monstersList.NearestToPlayer();
        const QString marker = QStringLiteral("MonstersGUI/monsterList/%1/nearMarker").arg(nearest);
        QTRY_VERIFY_WITH_TIMEOUT(WindowDriver::IsDrawn(window_->Find(marker)), WindowDriver::kSettleTimeoutMs);
        const QQuickItem* list = window_->Find("MonstersGUI/monsterList");
        const QQuickItem* drawn = window_->Find(marker);
        // Puts the marker's box into the list's coordinates, where the visible part runs from 0 to
        // the list's height. In a list 600 high, a marker from 580 to 610 would be partly cut off
        // and fail.
        const QRectF box = drawn->mapRectToItem(list, QRectF(0, 0, drawn->width(), drawn->height()));
        QVERIFY2(box.top() >= 0 && box.bottom() <= list->height(), "the marked row is in view");
        // Compares the name drawn in that row with the scene's monster at the same index, so a
        // marker on the wrong row is noticed.
        QCOMPARE(window_->DrawnTextOf(QStringLiteral("MonstersGUI/monsterList/%1/monsterName").arg(nearest)),
                 QString::fromStdString(scene.monsters.monsterList[static_cast<std::size_t>(nearest)].name));
        window_->Shoot("monsters_nearest");
    }
};

int main(int argc, char** argv) { return RunWindowTest<WindowTest>(argc, argv); }

#include "window_test.moc"
