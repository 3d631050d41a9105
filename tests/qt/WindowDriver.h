#pragma once
// Drives the real game window offscreen for end-to-end tests: a fresh data
// folder with the terms accepted, taps on drawn items found by objectName,
// screens opened until they stand alone in view, and PNG captures. It waits on
// the game's state, never for a fixed time, and any warning fails the test.
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

#include "host/qt/QtHost.h"
#include "scene/Scene.h"

class WindowDriver {
public:
    // Long enough for the first showing of a screen, which also builds it, on a slow machine.
    static constexpr int kSettleTimeoutMs = 10000;
    static constexpr const char* kNoAudioDeviceWarning = R"(PulseAudioService: pa_context_connect\(\) failed)";

    WindowDriver(QString contentDir, QString screenshotDir)
        : contentDir_(std::move(contentDir)), screenshotDir_(std::move(screenshotDir)) {}

    // randomSeed 0: a fresh seed; a test that depends on the rolls fixes one.
    bool Start(quint32 randomSeed = 0) {
        // A wrong control path or a broken binding in QML shows up as a warning. A machine without
        // sound makes the audio backend warn too; the game turns its music off there by itself.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!%1$)").arg(kNoAudioDeviceWarning)));
        HostOptions options{dir_.path() + "/data", dir_.path() + "/services", contentDir_, {}, {}, true, {}};
        options.randomSeed = randomSeed;
        host_ = std::make_unique<QtHost>(options);
        return host_->Start() && QTest::qWaitFor([this] { return Alone(GameScene().controls.At("StartMenuGUI")); },
                                                 kSettleTimeoutMs);
    }

    QQuickWindow* Window() const { return qobject_cast<QQuickWindow*>(host_->Engine()->rootObjects().constFirst()); }
    Scene& GameScene() const { return *host_->GameScene(); }

    // Searches the drawn tree: delegates of repeaters hang there, not always under the window's objects.
    QQuickItem* Find(const QString& name) const {
        return FindUnder(Window()->contentItem(), [&](const QQuickItem* item) { return item->objectName() == name; });
    }

    static bool IsDrawn(const QQuickItem* item) {
        for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
            if (!up->isVisible() || up->opacity() == 0) return false;
        }
        return item != nullptr;
    }

    // The drawn button that is bound to the game control at path.
    QQuickItem* ButtonFor(const QString& path) const {
        QObject* node = GameBridge::instance->node(path);
        return FindUnder(Window()->contentItem(), [&](const QQuickItem* item) {
            return item->property("node").value<QObject*>() == node && IsDrawn(item);
        });
    }

    // A real tap in the middle of a drawn item.
    bool Tap(const QString& name) { return TapItem(Find(name), name); }
    bool TapButton(const QString& path) { return TapItem(ButtonFor(path), path); }

    void Back() {
        QTest::keyClick(Window(), Qt::Key_Escape);
        Settle();
    }

    // Waits until the game has run a frame (keys are read on the frame step), no slide runs and the menus
    // take the next tap.
    bool Settle() {
        Scene& scene = GameScene();
        const double asked = scene.host.scheduler.Time();
        return QTest::qWaitFor(
            [&] {
                return scene.host.scheduler.Time() > asked && !scene.tween.IsMoving() &&
                       !scene.menuController.IsAnimating();
            },
            kSettleTimeoutMs);
    }

    bool IsOpen(const char* path) const { return GameScene().controls.At(path).IsOpen(); }

    QString TextOf(const QString& name) const {
        QQuickItem* item = Find(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    // What the player can read there: nothing unless it is drawn.
    QString DrawnTextOf(const QString& name) const {
        QQuickItem* item = Find(name);
        return IsDrawn(item) ? item->property("text").toString() : QStringLiteral("<not drawn>");
    }

    // Opens a screen by menu name and waits until it stands alone in view.
    bool Open(std::string_view menu) {
        const Control* target = nullptr;
        for (const ScreenInfo& info : kScreens) {
            if (menu == info.menu) target = &GameScene().controls.At(info.panel);
        }
        if (target == nullptr) return false;
        GameScene().menuController.GoToMenu(std::string(menu));
        return QTest::qWaitFor([&] { return Alone(*target); }, kSettleTimeoutMs) && Settle();
    }

    bool Shoot(const QString& name) const {
        QDir().mkpath(screenshotDir_);
        return Window()->grabWindow().save(screenshotDir_ + "/" + name + ".png");
    }

private:
    static QQuickItem* FindUnder(QQuickItem* item, const std::function<bool(const QQuickItem*)>& wanted) {
        if (wanted(item)) return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = FindUnder(child, wanted)) return found;
        }
        return nullptr;
    }

    // A player scrolls a long page to reach a control below the fold; so does the driver.
    static void ScrollIntoView(QQuickItem* item) {
        for (QQuickItem* page = item->parentItem(); page != nullptr; page = page->parentItem()) {
            if (!page->inherits("QQuickFlickable")) continue;
            const QRectF box = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
            if (box.top() >= 0 && box.bottom() <= page->height()) return;
            const double wanted = page->property("contentY").toDouble() + box.center().y() - page->height() / 2;
            const double lowest = std::max(0.0, page->property("contentHeight").toDouble() - page->height());
            page->setProperty("contentY", std::clamp(wanted, 0.0, lowest));
            return;
        }
    }

    bool TapItem(QQuickItem* item, const QString& what) {
        if (!IsDrawn(item)) {
            qWarning() << "not drawn:" << what;
            return false;
        }
        ScrollIntoView(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return Settle();
    }

    bool Alone(const Control& target) const {
        for (const ScreenInfo& info : kScreens) {
            const Control& screen = GameScene().controls.At(info.panel);
            if (&screen != &target && screen.IsShown()) return false;
        }
        return target.IsShown() && target.AnchoredPosition() == Vec2{};
    }

    QString contentDir_;
    QString screenshotDir_;
    QTemporaryDir dir_;
    std::unique_ptr<QtHost> host_;
};

// The main of a window test: offscreen in software unless QT_QPA_PLATFORM names a platform (under xvfb-run
// with QT_QPA_PLATFORM=xcb the window draws with OpenGL, the only way to see the particles).
template <class Test>
int RunWindowTest(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
