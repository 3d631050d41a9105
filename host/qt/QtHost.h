#pragma once
// The playable window: storage in the data dir, the scene, the QML screens
// and a 60 Hz frame loop on the Qt event loop. Pause, resume and quit come
// from Qt's application state.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <memory>

#include "host/common/AtomicDataFiles.h"
#include "host/common/JsonlAnalytics.h"
#include "host/common/LocalClock.h"
#include "host/common/SqlitePreferenceStore.h"
#include "host/common/StdRandom.h"
#include "host/common/UnavailableGameServices.h"
#include "host/qt/GameBridge.h"
#include "host/qt/QtAppServices.h"
#include "host/qt/QtMusicPlayer.h"

struct HostOptions {
    QString dataDir;
    QString servicesDir;
    QString contentDir;
    QString screenshotFile;
    QString screenshotMenu;
    bool dismissTerms = false;
    QString language;
};

class QtHost : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameIntervalMs = 16;
    static constexpr double kLongestFrameSeconds = 0.25;
    static constexpr int kScreenshotSettleMs = 1800;

    explicit QtHost(HostOptions options);
    ~QtHost() override;
    // False with a message on stderr when the game cannot start.
    bool Start();
    QQmlApplicationEngine* Engine() const { return engine_.get(); }
    Scene* GameScene() const { return scene_.get(); }

private:
    void Frame();
    void OnApplicationState(Qt::ApplicationState state);
    void TakeScreenshot();

    HostOptions options_;
    std::unique_ptr<SqlitePreferenceStore> store_;
    std::unique_ptr<AtomicDataFiles> files_;
    std::unique_ptr<JsonlAnalytics> analytics_;
    LocalClock clock_;
    StdRandom random_;
    Scheduler scheduler_;
    std::unique_ptr<QtMusicPlayer> music_;
    QtAppServices app_;
    std::unique_ptr<UnavailableGameServices> services_;
    BackKey backKey_;
    SwipeManager swipe_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<GameBridge> bridge_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QTimer frameTimer_;
    QElapsedTimer frameClock_;
    bool paused_ = false;
};
