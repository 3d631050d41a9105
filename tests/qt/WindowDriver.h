#pragma once
// Drives the real game window offscreen for end-to-end tests: a fresh data
// folder with the terms accepted, taps on drawn items found by objectName,
// screens opened until they stand alone in view, and PNG captures.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string_view>

#include "host/qt/QtHost.h"
#include "scene/Scene.h"

class WindowDriver {
public:
    static constexpr int kTapSettleMs = 250;
    // The first showing of a screen also builds it.
    static constexpr int kScreenSettleTimeoutMs = 5000;

    WindowDriver(QString contentDir, QString screenshotDir)
        : contentDir_(std::move(contentDir)), screenshotDir_(std::move(screenshotDir)) {}

    bool Start() {
        host_ = std::make_unique<QtHost>(HostOptions{dir_.path() + "/data", dir_.path() + "/services", contentDir_,
                                                     {}, {}, true, {}});
        return host_->Start() && QTest::qWaitFor([this] { return Alone(GameScene().controls.At("StartMenuGUI")); },
                                                 kScreenSettleTimeoutMs);
    }

    QQuickWindow* Window() const { return qobject_cast<QQuickWindow*>(host_->Engine()->rootObjects().constFirst()); }
    Scene& GameScene() const { return *host_->GameScene(); }

    // Searches the drawn tree: delegates of repeaters hang there, not always under the window's objects.
    QQuickItem* Find(const QString& name) const { return FindUnder(Window()->contentItem(), name); }

    static bool IsDrawn(const QQuickItem* item) {
        for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
            if (!up->isVisible() || up->opacity() == 0) return false;
        }
        return item != nullptr;
    }

    // A real tap in the middle of a drawn item.
    bool Tap(const QString& name) {
        QQuickItem* item = Find(name);
        if (!IsDrawn(item)) return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::qWait(kTapSettleMs);
        return true;
    }

    QString TextOf(const QString& name) const {
        QQuickItem* item = Find(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

    // Opens a screen by menu name and waits until it stands alone in view.
    bool Open(std::string_view menu) {
        const Control* target = nullptr;
        for (const ScreenInfo& info : kScreens) {
            if (menu == info.menu) target = &GameScene().controls.At(info.panel);
        }
        if (target == nullptr) return false;
        GameScene().menuController.GoToMenu(std::string(menu));
        const bool settled = QTest::qWaitFor([&] { return Alone(*target); }, kScreenSettleTimeoutMs);
        QTest::qWait(kTapSettleMs);
        return settled;
    }

    bool Shoot(const QString& name) const {
        QDir().mkpath(screenshotDir_);
        return Window()->grabWindow().save(screenshotDir_ + "/" + name + ".png");
    }

private:
    static QQuickItem* FindUnder(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = FindUnder(child, name)) return found;
        }
        return nullptr;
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
