#include "host/qt/QtHost.h"

#include <QQuickWindow>
#include <QRandomGenerator>
#include <iostream>

#include "host/common/ContentDirectory.h"

QtHost::QtHost(HostOptions options) : options_(std::move(options)), random_(QRandomGenerator::global()->generate()) {}

QtHost::~QtHost() {
    frameTimer_.stop();
    engine_.reset();
    bridge_.reset();
    scene_.reset();
}

bool QtHost::Start() {
    std::string error;
    if (!EnsureDirectory(options_.dataDir.toStdString(), error)) {
        std::cerr << "brackwyn: the data folder is not usable: " << error << "\n";
        return false;
    }
    store_ = SqlitePreferenceStore::Open(options_.dataDir.toStdString() + "/prefs.sqlite3", error);
    if (!store_) {
        std::cerr << "brackwyn: " << error << "\n";
        return false;
    }
    ContentResult content = LoadGameContent(ContentDirectoryReader(options_.contentDir.toStdString()));
    if (!content.content) {
        std::cerr << "brackwyn: content " << options_.contentDir.toStdString() << "/" << content.error << "\n";
        return false;
    }
    files_ = std::make_unique<AtomicDataFiles>(options_.dataDir.toStdString());
    analytics_ = std::make_unique<JsonlAnalytics>(options_.dataDir.toStdString() + "/analytics.jsonl");
    music_ = std::make_unique<QtMusicPlayer>(options_.contentDir + "/music");
    services_ = std::make_unique<UnavailableGameServices>(scheduler_);

    HostServices host{*store_, *files_, clock_, random_, scheduler_, *music_, app_, *analytics_, *services_,
                      backKey_, swipe_};
    scene_ = std::make_unique<Scene>(host, std::move(*content.content));
    bridge_ = std::make_unique<GameBridge>(*scene_, backKey_, swipe_, options_.contentDir);
    GameBridge::instance = bridge_.get();

    if (!options_.language.isEmpty()) scene_->phrases.SetLanguage(options_.language.toStdString());
    scene_->Start();
    if (options_.dismissTerms) scene_->controls.As<Button>("TOSPopup/acceptBtn").Click();

    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->load(QUrl(QStringLiteral("qrc:/Brackwyn/Main.qml")));
    if (engine_->rootObjects().isEmpty()) {
        std::cerr << "brackwyn: the game window could not be created\n";
        return false;
    }

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &QtHost::OnApplicationState);
    connect(qApp, &QGuiApplication::aboutToQuit, this, [this] { scene_->Quit(); });
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &QtHost::Frame);
    frameClock_.start();
    frameTimer_.start(kFrameIntervalMs);

    if (!options_.screenshotFile.isEmpty()) {
        if (!options_.screenshotMenu.isEmpty()) {
            QTimer::singleShot(kScreenshotSettleMs / 2, this, [this] {
                scene_->menuController.GoToMenu(options_.screenshotMenu.toStdString(), false, true);
            });
        }
        QTimer::singleShot(kScreenshotSettleMs * 2, this, &QtHost::TakeScreenshot);
    }
    return true;
}

void QtHost::Frame() {
    const double elapsed = std::min(frameClock_.restart() / 1000.0, kLongestFrameSeconds);
    scheduler_.RunFrame(elapsed);
    backKey_.EndFrame();
    swipe_.EndFrame();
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

void QtHost::TakeScreenshot() {
    auto* window = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (window == nullptr || !window->grabWindow().save(options_.screenshotFile)) {
        std::cerr << "brackwyn: could not write the screenshot " << options_.screenshotFile.toStdString() << "\n";
        QCoreApplication::exit(1);
        return;
    }
    QCoreApplication::quit();
}
