// Plays the fight loop in the real window, offscreen, by tapping what is
// drawn: the monster list, a won battle, the auto-fight and its stop, and a
// player without health sent to the shaman. Each screen is saved as a PNG
// into the build folder.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <QtQml/qqmlextensionplugin.h>

#include "combat/FightController.h"
#include "core/GameManager.h"
#include "platform/PhraseFormat.h"
#include "qt/WindowDriver.h"

Q_IMPORT_QML_PLUGIN(BrackwynPlugin)

namespace {
constexpr int kSettleTimeoutMs = WindowDriver::kSettleTimeoutMs;
// Two cycle steps of 0.5 s: back to the list, then the next battle.
constexpr double kOneAutoBattleSeconds = 1.0;
constexpr quint32 kSeed = 20240611;
// The first monster falls to a fresh player whatever the rolls: three of the
// player's weakest hits kill it, and its two strongest in between cannot.
constexpr int kFirstMonster = 0;
// A screenful of rows and the view's cache, far fewer than the catalogue's monsters.
constexpr std::size_t kRowPoolLimit = 40;
}

class FightLoopTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> window_;

    QQuickWindow* Window() const { return window_->Window(); }
    Scene& GameScene() const { return window_->GameScene(); }
    bool IsOpen(const char* path) const { return window_->IsOpen(path); }
    static bool IsDrawn(const QQuickItem* item) { return WindowDriver::IsDrawn(item); }
    QQuickItem* Find(const QString& name) const { return window_->Find(name); }
    QQuickItem* ButtonFor(const QString& path) const { return window_->ButtonFor(path); }
    bool Tap(const QString& name) { return window_->Tap(name); }
    bool TapButton(const QString& path) { return window_->TapButton(path); }
    void Back() { window_->Back(); }
    QString TextOf(const QString& name) const { return window_->DrawnTextOf(name); }
    void Shoot(const QString& name) { QVERIFY2(window_->Shoot(name), qPrintable(name)); }
    // Game time, which runs slower than the wall clock on a loaded machine.
    void WaitGameSeconds(double seconds) {
        Scheduler& scheduler = GameScene().host.scheduler;
        const double until = scheduler.Time() + seconds;
        QTRY_VERIFY_WITH_TIMEOUT(scheduler.Time() >= until, kSettleTimeoutMs);
    }

    void OpenMonsterList() {
        QVERIFY(TapButton("StartMenuGUI/fightBtn"));
        QVERIFY(IsOpen("MonstersGUI"));
    }

private slots:
    void init() {
        window_ = std::make_unique<WindowDriver>(BRACKWYN_TEST_CONTENT_DIR, BRACKWYN_TEST_SCREENSHOT_DIR);
        QVERIFY(window_->Start(kSeed));
    }

    void cleanup() { window_.reset(); }

    void tapAMonsterWinAutoFightAndGoBack() {
        Scene& scene = GameScene();
        const Monster& first = *scene.monsters.GetMonster(kFirstMonster);
        const std::int32_t fightsBefore = scene.statsController.GetFights();
        const std::int64_t goldBefore = scene.statsController.GetGold();

        OpenMonsterList();
        const QString row = QStringLiteral("MonstersGUI/monsterList/%1").arg(kFirstMonster);
        QCOMPARE(TextOf(row + "/monsterName"), QString::fromStdString(first.name));
        QCOMPARE(TextOf(row + "/monsterLevel"), QStringLiteral("Level: %1").arg(first.level));
        QVERIFY(IsDrawn(Find(QStringLiteral("MonstersGUI/monsterList/1"))));
        Shoot("fight_monster_list");

        // Far rows are bound as they scroll in, from rows given back by the ones that left.
        QQuickItem* list = Find("MonstersGUI/monsterList");
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        const int last = static_cast<int>(scene.monsters.monsterList.size()) - 1;
        const QString lastRow = QStringLiteral("MonstersGUI/monsterList/%1").arg(last);
        QTRY_COMPARE_WITH_TIMEOUT(TextOf(lastRow + "/monsterName"),
                                  QString::fromStdString(scene.monsters.GetMonster(last)->name), kSettleTimeoutMs);
        Shoot("fight_monster_list_end");
        QVERIFY(scene.controls.At("MonstersGUI/monsterList").Children().size() < kRowPoolLimit);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
        QTRY_VERIFY_WITH_TIMEOUT(IsDrawn(Find(row)), kSettleTimeoutMs);

        QVERIFY(Tap(row));
        // The replay floats each hit's damage over the bar it moves; the log and the result wait for its end.
        QTRY_VERIFY_WITH_TIMEOUT(IsDrawn(Find("FightGUI/playback/monsterHit")), kSettleTimeoutMs);
        QVERIFY(TextOf("FightGUI/playback/monsterHit").startsWith(QLatin1Char('-')));
        QCOMPARE(TextOf("FightGUI/battleLog"), QStringLiteral("<not drawn>"));
        QCOMPARE(TextOf("FightGUI/summaryText"), QStringLiteral("<not drawn>"));
        QVERIFY(Find("FightGUI/playback/monsterBar")->width() > 0);
        Shoot("fight_replay");
        QTRY_VERIFY_WITH_TIMEOUT(!scene.combat->playback.IsPlaying(), kSettleTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(Find("FightGUI/playback/monsterBar")->width(), 0.0, kSettleTimeoutMs);
        QVERIFY(IsOpen("FightGUI"));
        QCOMPARE(TextOf("FightGUI/playback/monsterHealth"),
                 QStringLiteral("0/%1").arg(QString::fromStdString(GameManager::ChangeNumber(first.hp))));
        QCOMPARE(scene.statsController.GetFights(), fightsBefore + 1);
        QVERIFY(scene.statsController.GetGold() > goldBefore);
        QVERIFY(TextOf("FightGUI/versusText").contains(QString::fromStdString(first.name)));
        QCOMPARE(TextOf("FightGUI/battleLog"), ToStyledText(scene.controls.As<Label>("FightGUI/battleLog").Text()));
        QVERIFY(!scene.controls.As<Label>("FightGUI/battleLog").Text().empty());
        QCOMPARE(TextOf("FightGUI/summaryText"),
                 ToStyledText(scene.controls.As<Label>("FightGUI/summaryText").Text()));
        const Rgba won = FightController::kWinColor;
        QCOMPARE(Find("FightGUI/resultBackground")->property("color").value<QColor>(),
                 QColor(won.r, won.g, won.b, won.a));
        QVERIFY(ButtonFor("FightGUI/autoBtn")->property("enabledNow").toBool());
        Shoot("fight_won");

        QVERIFY(TapButton("FightGUI/autoBtn"));
        QVERIFY(IsOpen("AutoGUI"));
        QVERIFY(IsDrawn(Find("AutoGUI/snackText")));
        QVERIFY(TextOf("AutoGUI/snackText").contains(QString::fromStdString(first.name)));
        QVERIFY(scene.controls.As<ParticleEmission>("AutoGUI/particles").IsEmitting());
        QTRY_VERIFY_WITH_TIMEOUT(scene.statsController.GetFights() >= fightsBefore + 2, kSettleTimeoutMs);
        // The software scene graph cannot draw particles, so there they stay off instead of failing.
        const QQuickItem* particles = Find("AutoGUI/particles");
        const bool hardware = Window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
        QCOMPARE(particles->property("running").toBool(), hardware);
        QCOMPARE(particles->property("empty").toBool(), !hardware);
        QVERIFY(scene.statsController.GetFights() >= fightsBefore + 2);
        // The overlay counts the run live, each battle once its replay has ended.
        QVERIFY(scene.combat->autoFightController.Totals().fights >= 1);
        QTRY_VERIFY_WITH_TIMEOUT(TextOf("AutoGUI/totalsText")
                                     .contains(QString::number(scene.combat->autoFightController.Totals().fights)),
                                 kSettleTimeoutMs);
        Shoot("fight_auto");

        // The back key first stops the auto-fight and leaves the screen as it is.
        Back();
        QVERIFY(!IsOpen("AutoGUI"));
        QVERIFY(!scene.combat->autoFightController.IsRunning());
        QVERIFY(!scene.controls.As<ParticleEmission>("AutoGUI/particles").IsEmitting());
        const std::int32_t fightsAfterStop = scene.statsController.GetFights();
        const bool onFight = IsOpen("FightGUI");
        QVERIFY(onFight || IsOpen("MonstersGUI"));
        WaitGameSeconds(kOneAutoBattleSeconds);
        QCOMPARE(scene.statsController.GetFights(), fightsAfterStop);
        // The run's summary card comes first and goes with the back key.
        QVERIFY(IsOpen("InfoPopup"));
        const QString card = QString::fromStdString(scene.controls.As<Label>("InfoPopup/InfoPopupText").Text());
        QVERIFY(card.contains(QString::number(scene.combat->autoFightController.Totals().fights)));
        Shoot("fight_auto_summary");
        Back();
        QVERIFY(!IsOpen("InfoPopup"));

        // Then it leaves by the screen's own back: the fight goes to the list, the list to the start.
        Back();
        QVERIFY(IsOpen(onFight ? "MonstersGUI" : "StartMenuGUI"));
        QVERIFY(!IsOpen(onFight ? "FightGUI" : "MonstersGUI"));
    }

    void reducedMotionJumpsTheBarsAndKeepsTheDamageInPlace() {
        Scene& scene = GameScene();
        scene.displaySettings.SetReduceMotion(true);
        OpenMonsterList();
        QVERIFY(Tap(QStringLiteral("MonstersGUI/monsterList/%1").arg(kFirstMonster)));
        QQuickItem* bar = Find("FightGUI/playback/monsterBar");
        const QQuickItem* hit = Find("FightGUI/playback/monsterHit");
        const QObject* barNode = GameBridge::instance->node("FightGUI/playback/monsterBar");
        const double margins = bar->property("anchors").value<QObject*>()->property("margins").toDouble();
        const double fullWidth = bar->parentItem()->width() - 2 * margins;
        // Sampled on each turn of the event loop: a gliding bar lags its value, a rising number leaves its place.
        int hitsSeen = 0;
        double widestLag = 0;
        double highestLift = 0;
        const auto sample = [&] {
            widestLag = std::max(widestLag, std::abs(bar->width() - barNode->property("value").toDouble() * fullWidth));
            if (IsDrawn(hit)) {
                ++hitsSeen;
                const double drawnY = hit->mapToScene(QPointF()).y();
                highestLift = std::max(highestLift, std::abs(drawnY - hit->parentItem()->mapToScene(hit->position()).y()));
            }
            return !scene.combat->playback.IsPlaying();
        };
        QTRY_VERIFY_WITH_TIMEOUT(sample(), kSettleTimeoutMs);
        QVERIFY(hitsSeen > 0);
        QCOMPARE(highestLift, 0.0);
        QVERIFY2(widestLag < 0.5, qPrintable(QString::number(widestLag)));
        QCOMPARE(bar->width(), 0.0);
        Shoot("fight_reduced_motion");
    }

    void aPlayerWithoutHealthIsSentToTheShamanAndHealsForGold() {
        Scene& scene = GameScene();
        scene.statsController.SetHp(0);
        const std::int32_t fightsBefore = scene.statsController.GetFights();
        const std::int64_t goldBefore = scene.statsController.GetGold();
        const std::int64_t price = scene.statsController.GetMaxHp() / 2;

        OpenMonsterList();
        QVERIFY(Tap(QStringLiteral("MonstersGUI/monsterList/%1").arg(kFirstMonster)));
        QVERIFY(IsOpen("ShamanGUI"));
        QCOMPARE(scene.statsController.GetFights(), fightsBefore);
        const QQuickItem* goldButton = ButtonFor("ShamanGUI/goldBtn");
        QVERIFY(goldButton != nullptr);
        QVERIFY(goldButton->property("label").toString().contains(QString::number(price)));
        Shoot("fight_shaman");

        QVERIFY(TapButton("ShamanGUI/goldBtn"));
        QCOMPARE(scene.statsController.GetHp(), scene.statsController.GetMaxHp());
        QCOMPARE(scene.statsController.GetGold(), goldBefore - price);
        QVERIFY(!IsOpen("InfoPopup"));
        const std::string healedLabel = FormatPhrase(scene.phrases.Text("SHAMAN_RECOVER_GOLD"), {std::string("0")});
        QCOMPARE(ButtonFor("ShamanGUI/goldBtn")->property("label").toString(), QString::fromStdString(healedLabel));

        // A second heal at full health only says so.
        QVERIFY(TapButton("ShamanGUI/energyBtn"));
        QVERIFY(IsOpen("InfoPopup"));
        Shoot("fight_shaman_healed");
        QCOMPARE(scene.statsController.GetGold(), goldBefore - price);
    }

};

int main(int argc, char** argv) { return RunWindowTest<FightLoopTest>(argc, argv); }

#include "fight_loop_test.moc"
