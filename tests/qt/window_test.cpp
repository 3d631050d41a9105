// Starts the real game window offscreen on a fresh data folder and reads what
// the status bars show.
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "host/qt/QtHost.h"

Q_IMPORT_QML_PLUGIN(BrackwynPlugin)

class WindowTest : public QObject {
    Q_OBJECT

private:
    QString BarText(QtHost& host, const QString& name) {
        auto* window = qobject_cast<QQuickWindow*>(host.Engine()->rootObjects().constFirst());
        auto* item = window->findChild<QQuickItem*>(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

private slots:
    void freshStartShowsFullEnergyAndStartingValues() {
        QTemporaryDir dir;
        QtHost host({dir.path() + "/data", dir.path() + "/services", BRACKWYN_TEST_CONTENT_DIR, {}, {}, true, {}});
        QVERIFY(host.Start());
        QTest::qWait(1500);
        QCOMPARE(BarText(host, "StartMenuGUI/Bars/hpText"), QStringLiteral("HP: 20/20 <font color=\"#ff5a5a\">\u2665</font>"));
        QVERIFY(BarText(host, "StartMenuGUI/Bars/energyText").endsWith(": 500/500 [4/s]"));
        QVERIFY(BarText(host, "StartMenuGUI/Bars/goldText").endsWith(": 1K"));
        QVERIFY(BarText(host, "StartMenuGUI/Bars/levelText").endsWith(": 1"));
    }

    void escapeOnTheStartScreenOpensTheExitDialog() {
        QTemporaryDir dir;
        QtHost host({dir.path() + "/data", dir.path() + "/services", BRACKWYN_TEST_CONTENT_DIR, {}, {}, true, {}});
        QVERIFY(host.Start());
        QTest::qWait(900);
        auto* window = qobject_cast<QQuickWindow*>(host.Engine()->rootObjects().constFirst());
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::qWait(700);
        QVERIFY(host.GameScene()->controls.At("ExitDialog").IsOpen());
    }

    void signInPromptIsBuiltWhenItOpensAndTakesTheKeys() {
        QTemporaryDir dir;
        QtHost host({dir.path() + "/data", dir.path() + "/services", BRACKWYN_TEST_CONTENT_DIR, {}, {}, true, {}});
        QVERIFY(host.Start());
        QTest::qWait(900);
        auto* window = qobject_cast<QQuickWindow*>(host.Engine()->rootObjects().constFirst());
        QVERIFY(window->findChild<QQuickItem*>("ServicesSignInPrompt") == nullptr);
        host.GameScene()->gameManager.SignInGoogleGames(false);
        QVERIFY(QTest::qWaitFor([window] {
            auto* prompt = window->findChild<QQuickItem*>("ServicesSignInPrompt");
            return prompt != nullptr && prompt->isVisible();
        }, 2000));
        QVERIFY(window->activeFocusItem() != nullptr && window->activeFocusItem()->inherits("QQuickTextInput"));
        window->grabWindow().save(QDir::tempPath() + "/brackwyn-sign-in-prompt.png");
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
