// Starts the real game window offscreen on a fresh data folder and reads what
// the status bars show.
#include <QQuickItem>
#include <QQuickWindow>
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
        QTest::keyClick(window_->Window(), Qt::Key_Escape);
        QTest::qWait(WindowDriver::kSlideSettleMs);
        QVERIFY(window_->IsOpen("ExitDialog"));
    }

    void signInPromptIsBuiltWhenItOpensAndTakesTheKeys() {
        QQuickWindow* window = window_->Window();
        QVERIFY(window_->Find("ServicesSignInPrompt") == nullptr);
        window_->GameScene().gameManager.SignInGoogleGames(false);
        QVERIFY(QTest::qWaitFor([this] { return WindowDriver::IsDrawn(window_->Find("ServicesSignInPrompt")); }, 2000));
        QVERIFY(window->activeFocusItem() != nullptr && window->activeFocusItem()->inherits("QQuickTextInput"));
        window_->Shoot("sign_in_prompt");
    }
};

int main(int argc, char** argv) { return RunWindowTest<WindowTest>(argc, argv); }

#include "window_test.moc"
