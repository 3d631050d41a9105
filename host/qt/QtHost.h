#pragma once
// The playable window: storage in the data dir, the scene, the QML screens
// and a frame loop on the Qt event loop, at the game's target frame rate while
// something moves and asleep until the next timer or input otherwise; the
// window draws no faster (FramePacer). Pause, resume and quit come from Qt's
// application state.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTimer>
#include <future>
#include <memory>
#include <thread>

#include "host/common/AtomicDataFiles.h"
#include "host/common/AutoPlayer.h"
#include "host/common/DataDirLock.h"
#include "host/common/JsonlAnalytics.h"
#include "host/common/LocalClock.h"
#include "host/common/LocalGameServices.h"
#include "host/common/SqlitePreferenceStore.h"
#include "host/common/StdRandom.h"
#include "host/common/UnavailableGameServices.h"
#include "host/qt/FramePacer.h"
#include "host/qt/GameBridge.h"
#include "host/qt/ScreenTour.h"
#include "host/qt/QtAppServices.h"
#include "host/qt/QtMusicPlayer.h"
#include "host/qt/QtSoundEffects.h"
#include "host/qt/QuitSignals.h"
#include "host/qt/ServicesBridge.h"

struct HostOptions {
    QString dataDir;
    QString servicesDir;
    QString contentDir;
    QString screenshotFile;
    QString screenshotMenu;
    bool dismissTerms = false;
    QString language;
    bool reportFirstFrame = false;  // for timing start-up
    bool visitScreens = false;      // for measuring memory and taps (ScreenTour)
    quint32 randomSeed = 0;         // 0: a fresh seed each run; tests fix one
    quint32 autoplaySeed = 0;       // test option: a scripted player with this seed plays; 0: none
};

class QtHost : public QObject {
    Q_OBJECT
public:
    static constexpr double kMillisecondsPerSecond = 1000.0;
    static constexpr double kLongestFrameSeconds = 0.25;
    static constexpr double kNanosecondsPerSecond = 1e9;
    static constexpr int kScreenshotSettleMs = 1800;
    static constexpr const char* kMainWindowUrl = "qrc:/Brackwyn/Main.qml";

    explicit QtHost(HostOptions options);
    ~QtHost() override;
    // False with a message on stderr when the game cannot start.
    bool Start();
    QQmlApplicationEngine* Engine() const { return engine_.get(); }
    Scene* GameScene() const { return scene_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct OpenedStore {
        std::unique_ptr<SqlitePreferenceStore> store;
        std::string error;
    };
    struct OpenedServices {
        std::unique_ptr<LocalGameServices> services;
        std::string error;
    };
    struct Loading {
        std::future<OpenedStore> store;
        std::future<ContentResult> content;
        std::future<OpenedServices> services;
    };

    void Frame();
    void ScheduleNextFrame();
    // Frames on a grid of whole frame intervals, so that timers rounded to milliseconds never run them faster.
    void StartFrameTimerAt(double seconds);
    // Input may start slides or press the back key: the game's time catches up and frames run from now on.
    void WakeFrames();
    double Now() const { return static_cast<double>(frameClock_.nsecsElapsed()) / kNanosecondsPerSecond; }
    void OnApplicationState(Qt::ApplicationState state);
    void TakeScreenshot();
    // The store, the content and the local game service, each on its own thread.
    Loading StartLoading();
    // Takes what was loaded; false, with the problem said, if the store or the content is missing.
    bool CreateScene(Loading& loading);
    void CreateOutputs();
    // The command line's language, terms and autoplay apply from the scene's start on.
    void StartScene();
    void StartFrames();
    // Captures, the first-frame report and the screen tour the command line asked for.
    void StartRequestedRuns();
    // Starts what the window needs and takes long: library set-up on a thread, the QML compilation.
    void BeginWindow();
    void UseServices(OpenedServices opened);
    // Captures of the service's own screens: "achievements" or "leaderboards" open them, or its sign-in prompt.
    bool OpenServiceScreen(const QString& name);
    // What the first frame does not need starts once it is shown: the sound outputs, and the display names on a
    // thread of their own, handed to the phrase table when loaded.
    void StartAfterFirstFrame();
    void LoadDisplayNames();
    void UseDisplayNames();
    void QuitAfterFirstFrame();

    HostOptions options_;
    std::unique_ptr<DataDirLock> dataDirLock_;
    std::unique_ptr<SqlitePreferenceStore> store_;
    std::unique_ptr<AtomicDataFiles> files_;
    std::unique_ptr<JsonlAnalytics> analytics_;
    LocalClock clock_;
    StdRandom random_;
    Scheduler scheduler_;
    std::unique_ptr<QtMusicPlayer> music_;
    std::unique_ptr<QtSoundEffects> sounds_;
    QtAppServices app_;
    std::unique_ptr<GameServicesClient> services_;
    std::unique_ptr<ServicesBridge> servicesBridge_;
    BackKey backKey_;
    SwipeManager swipe_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    std::unique_ptr<GameBridge> bridge_;
    QuitSignals quitSignals_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<QQmlComponent> windowPreload_;
    std::thread libraryWarmup_;
    std::future<DisplayNamesResult> displayNames_;
    std::unique_ptr<FramePacer> pacer_;
    std::unique_ptr<ScreenTour> tour_;
    QTimer frameTimer_;
    QElapsedTimer frameClock_;
    double lastFrame_ = 0;
    double nextFrame_ = 0;
    bool runningFrames_ = false;
    bool paused_ = false;
};
