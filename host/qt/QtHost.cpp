#include "host/qt/QtHost.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSessionManager>
#include <array>
#include <cmath>
#include <future>
#include <iostream>

#include "host/common/ContentDirectory.h"
#include "host/qt/PictureProvider.h"
#include "platform/Crypto.h"

namespace {
// Installed beside the binary's folder; in the build tree, where the build put it.
QStringList MusicModulePaths() {
    return {QCoreApplication::applicationDirPath() + "/" BRACKWYN_MUSIC_MODULE_FROM_BIN "/" BRACKWYN_MUSIC_MODULE_NAME,
            QStringLiteral(BRACKWYN_MUSIC_MODULE_IN_BUILD)};
}
}

QtHost::QtHost(HostOptions options)
    : options_(std::move(options)),
      random_(options_.randomSeed != 0 ? options_.randomSeed : QRandomGenerator::global()->generate()) {}

QtHost::~QtHost() {
    if (libraryWarmup_.joinable()) libraryWarmup_.join();
    // The loading thread hands its names over to this host: it ends before the host does.
    if (displayNames_.valid()) displayNames_.wait();
    frameTimer_.stop();
    tour_.reset();
    pacer_.reset();
    autoPlayer_.reset();
    windowPreload_.reset();
    engine_.reset();
    bridge_.reset();
    scene_.reset();
    servicesBridge_.reset();
}

bool QtHost::Start() {
    std::string error;
    if (!EnsureDirectory(options_.dataDir.toStdString(), error)) {
        std::cerr << "brackwyn: the data folder is not usable: " << error << "\n";
        return false;
    }
    dataDirLock_ = DataDirLock::Acquire(options_.dataDir.toStdString(), error);
    if (!dataDirLock_) {
        std::cerr << "brackwyn: " << error << "\n";
        return false;
    }
    files_ = std::make_unique<AtomicDataFiles>(options_.dataDir.toStdString());
    Loading loading = StartLoading();
    BeginWindow();
    if (!CreateScene(loading)) return false;
    StartScene();

    // Finishes the compilation begun above, then builds the window.
    engine_->load(QUrl(kMainWindowUrl));
    windowPreload_.reset();
    if (engine_->rootObjects().isEmpty()) {
        std::cerr << "brackwyn: the game window could not be created\n";
        return false;
    }

    StartAfterFirstFrame();
    engine_->rootObjects().constFirst()->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &QtHost::OnApplicationState);
    connect(qApp, &QGuiApplication::aboutToQuit, this, [this] { scene_->Quit(); });
    // A signal or the desktop's logout ends the game as its own quit does; stopping the loop runs aboutToQuit.
    connect(&quitSignals_, &QuitSignals::quitRequested, qApp, &QGuiApplication::quit);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { scene_->Quit(); });
    pacer_ = std::make_unique<FramePacer>(*qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst()),
                                          app_.frameRate);
    StartFrames();
    StartRequestedRuns();
    return true;
}

QtHost::Loading QtHost::StartLoading() {
    // Start-up work that shares nothing runs side by side, so the first frame waits for the longest piece only.
    const std::string contentDir = options_.contentDir.toStdString();
    Loading loading;
    loading.store = std::async(std::launch::async, [path = options_.dataDir.toStdString()] {
        OpenedStore opened;
        opened.store = SqlitePreferenceStore::Open(path + "/prefs.sqlite3", opened.error);
        return opened;
    });
    loading.content =
        std::async(std::launch::async, [contentDir] {
            return LoadGameContent(ContentDirectoryReader(contentDir), DisplayNames::Apart);
        });
    loading.services = std::async(std::launch::async, [this, contentDir] {
        OpenedServices opened;
        opened.services = LocalGameServices::Open(options_.servicesDir.toStdString(), *files_, scheduler_,
                                                  LoadServicesCatalogue(ContentDirectoryReader(contentDir)),
                                                  opened.error);
        return opened;
    });
    return loading;
}

bool QtHost::CreateScene(Loading& loading) {
    OpenedStore opened = loading.store.get();
    if (!opened.store) {
        std::cerr << "brackwyn: " << opened.error << "\n";
        return false;
    }
    store_ = std::move(opened.store);
    ContentResult loaded = loading.content.get();
    if (!loaded.content) {
        std::cerr << "brackwyn: content " << options_.contentDir.toStdString() << "/" << loaded.error << "\n";
        return false;
    }
    CreateOutputs();
    UseServices(loading.services.get());

    HostServices host{*store_, *files_, clock_, random_, scheduler_, *music_, *sounds_, app_, *analytics_, *services_,
                      backKey_, swipe_};
    scene_ = std::make_unique<Scene>(host, std::move(*loaded.content));
    bridge_ = std::make_unique<GameBridge>(*scene_, backKey_, swipe_, options_.contentDir);
    GameBridge::instance = bridge_.get();
    return true;
}

void QtHost::CreateOutputs() {
    analytics_ = std::make_unique<JsonlAnalytics>(options_.dataDir.toStdString() + "/analytics.jsonl");
    music_ = std::make_unique<QtMusicPlayer>(options_.contentDir + "/music", [](const MusicOutputEvents& events) {
        return LoadMusicModule(MusicModulePaths(), events);
    });
    sounds_ = std::make_unique<QtSoundEffects>(options_.contentDir + "/sounds", [](const QStringList& files) {
        return LoadEffectsModule(MusicModulePaths(), files);
    });
}

void QtHost::StartScene() {
    if (!options_.language.isEmpty()) scene_->phrases.SetLanguage(options_.language.toStdString());
    scene_->Start();
    if (options_.dismissTerms) scene_->controls.As<Button>("TOSPopup/acceptBtn").Click();
    if (options_.autoplaySeed != 0) {
        autoPlayer_ = std::make_unique<AutoPlayer>(*scene_, options_.autoplaySeed);
        autoPlayer_->Start();
    }
}

void QtHost::StartFrames() {
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &QtHost::Frame);
    frameClock_.start();
    runningFrames_ = true;
    StartFrameTimerAt(1.0 / app_.frameRate);
}

void QtHost::StartRequestedRuns() {
    if (!options_.screenshotMenu.isEmpty()) {
        QTimer::singleShot(kScreenshotSettleMs / 2, this, [this] {
            if (OpenServiceScreen(options_.screenshotMenu)) return;
            scene_->menuController.GoToMenu(options_.screenshotMenu.toStdString(), false, true);
        });
    }
    if (!options_.screenshotFile.isEmpty()) QTimer::singleShot(kScreenshotSettleMs * 2, this, &QtHost::TakeScreenshot);
    if (options_.reportFirstFrame) QuitAfterFirstFrame();
    if (options_.visitScreens) {
        tour_ = std::make_unique<ScreenTour>(*scene_, *qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst()),
                                             [this] { WakeFrames(); });
        tour_->Start();
    }
}

void QtHost::BeginWindow() {
    // Libraries whose first use is slow are set up on another thread instead of where the main thread first
    // needs them: the digests behind every stored key, the font list (the biggest cost of the first text
    // layout) and the list of fallback fonts for the health heart; Qt shares the last two with every thread.
    libraryWarmup_ = std::thread([] {
        PrepareDigests();
        QFontDatabase::families();
        // Bold, as the status bars' texts, the first to show the heart: the first frame needs the bold fallback face.
        QFont boldFont(QString::fromLatin1(GameBridge::kFontFamily));
        boldFont.setBold(true);
        QFontMetricsF(boldFont).horizontalAdvance(QChar(kHeartCharacter));
    });
    // Texts that name no font then share the game's, instead of loading the system's default as well.
    QGuiApplication::setFont(QFont(QString::fromLatin1(GameBridge::kFontFamily)));
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImageProvider(QLatin1String(PictureProvider::kName),
                              new PictureProvider(options_.contentDir + QStringLiteral("/pictures")));
    // Compiling the window's types goes on in Qt's loader thread while the game starts.
    windowPreload_ = std::make_unique<QQmlComponent>(engine_.get(), QUrl(kMainWindowUrl), QQmlComponent::Asynchronous);
}

void QtHost::UseServices(OpenedServices opened) {
    servicesBridge_ = std::make_unique<ServicesBridge>(opened.services.get());
    ServicesBridge::instance = servicesBridge_.get();
    if (opened.services) {
        services_ = std::move(opened.services);
        return;
    }
    // The game still plays without its services; sign-in and cloud saves then fail as on a device offline.
    std::cerr << "brackwyn: " << opened.error << "\n";
    services_ = std::make_unique<UnavailableGameServices>(scheduler_);
}

bool QtHost::OpenServiceScreen(const QString& name) {
    if (name == QLatin1String(ServicesBridge::kAchievementsScreen)) {
        scene_->online->signIn.ShowPlayAchievements();
        return true;
    }
    if (name == QLatin1String(ServicesBridge::kLeaderboardsScreen)) {
        scene_->online->signIn.ShowPlayLeaderboards();
        return true;
    }
    return false;
}

void QtHost::Frame() {
    const double now = Now();
    const double elapsed = std::min(now - lastFrame_, kLongestFrameSeconds);
    lastFrame_ = now;
    scheduler_.RunFrame(elapsed);
    backKey_.EndFrame();
    swipe_.EndFrame();
    if (tour_) tour_->AfterFrameStep();
    ScheduleNextFrame();
}

// Every frame while something moves; otherwise sleep until the next timer.
void QtHost::ScheduleNextFrame() {
    const double interval = 1.0 / app_.frameRate;
    runningFrames_ = scheduler_.NeedsNextFrame();
    if (runningFrames_) {
        StartFrameTimerAt(nextFrame_ + interval);
        return;
    }
    const double wait = std::min(scheduler_.NextDueTime() - scheduler_.Time(), kLongestFrameSeconds);
    StartFrameTimerAt(lastFrame_ + std::max(interval, wait));
}

void QtHost::WakeFrames() {
    if (!runningFrames_) Frame();
    runningFrames_ = true;
    const double interval = 1.0 / app_.frameRate;
    if (nextFrame_ - Now() > interval) StartFrameTimerAt(lastFrame_ + interval);
}

void QtHost::StartFrameTimerAt(double seconds) {
    const double now = Now();
    nextFrame_ = std::max(seconds, now);
    frameTimer_.start(static_cast<int>(std::ceil((nextFrame_ - now) * kMillisecondsPerSecond)));
}

// Input may start slides or press the back key: catch the game's time up before
// the controls see it, and run frames from now on.
bool QtHost::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        WakeFrames();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void QtHost::OnApplicationState(Qt::ApplicationState state) {
    // A desktop window that merely loses focus keeps running; only a real suspension pauses.
    const bool away = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (away && !paused_) {
        paused_ = true;
        scene_->Pause();
    } else if (state == Qt::ApplicationActive && paused_) {
        paused_ = false;
        scene_->Resume();
    }
}

void QtHost::StartAfterFirstFrame() {
    auto* window = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            QTimer::singleShot(0, this, [this] {
                music_->OpenOutput();
                sounds_->OpenOutput();
                LoadDisplayNames();
            });
        },
        Qt::SingleShotConnection);
}

void QtHost::LoadDisplayNames() {
    displayNames_ = std::async(std::launch::async, [this, contentDir = options_.contentDir.toStdString()] {
        DisplayNamesResult names = ::LoadDisplayNames(ContentDirectoryReader(contentDir));
        QMetaObject::invokeMethod(this, &QtHost::UseDisplayNames, Qt::QueuedConnection);
        return names;
    });
}

void QtHost::UseDisplayNames() {
    DisplayNamesResult names = displayNames_.get();
    if (!names.error.empty()) {
        // A content file that does not load still ends the start, as the ones loaded before the window do.
        std::cerr << "brackwyn: content " << options_.contentDir.toStdString() << "/" << names.error << "\n";
        QCoreApplication::exit(1);
        return;
    }
    scene_->phrases.AddDisplayNames(std::move(names.languages));
}

void QtHost::QuitAfterFirstFrame() {
    auto* window = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [] {
            std::cout << "first frame" << std::endl;
            QCoreApplication::quit();
        },
        Qt::SingleShotConnection);
}

void QtHost::TakeScreenshot() {
    auto* window = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (window == nullptr || !window->grabWindow().save(options_.screenshotFile)) {
        std::cerr << "brackwyn: could not write the screenshot " << options_.screenshotFile.toStdString() << "\n";
        QCoreApplication::exit(1);
        return;
    }
    QCoreApplication::quit();
}
