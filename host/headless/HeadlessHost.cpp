/*
 * Builds the game on test services and drives it by hand. OpenStorage opens the store and files,
 * Boot binds them with the other services into a scene, and StartGame runs it; the tap, text and
 * control helpers need that scene to exist. Frame moves clock and scheduler together, and Advance
 * repeats it. Both restarts tear down scene and store, replace the scheduler and go through the
 * same three steps on the same folder.
 */
#include "host/headless/HeadlessHost.h"

#include <filesystem>

#include "host/common/ContentDirectory.h"

namespace {
std::string MakeTemporaryDir() {
    // mkdtemp replaces the X's in this buffer, so afterwards the same string holds the real folder
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / "brackwyn-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string{};
}
}

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : clock(options.start), random(options.seed), music(scheduler), services(scheduler) {
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = MakeTemporaryDir();
        ownsDir_ = true;
    }
    servicesDir_ = options.servicesDir;
    OpenStorage();
}

HeadlessHost::~HeadlessHost() {
    // The scene was built on references to the store and files, so it goes first; the store then
    // closes before its folder is deleted.
    scene_.reset();
    store.reset();
    if (ownsDir_) {
        std::error_code code;
        std::filesystem::remove_all(dataDir_, code);
    }
}

void HeadlessHost::OpenStorage() {
    std::string error;
    EnsureDirectory(dataDir_, error);
    store = SqlitePreferenceStore::Open(dataDir_ + "/prefs.sqlite3", error);
    files = std::make_unique<AtomicDataFiles>(dataDir_);
    if (!servicesDir_.empty()) {
        localServices.reset();
        localServices = LocalGameServices::Open(servicesDir_, *files, scheduler,
                                                LoadServicesCatalogue(ContentDirectoryReader(ContentDir())), error);
    }
}

std::string HeadlessHost::ContentDir() { return BRACKWYN_CONTENT_DIR; }

GameContent HeadlessHost::ProjectContent() {
    ContentResult result = LoadGameContent(ContentDirectoryReader(ContentDir()));
    return result.content ? std::move(*result.content) : GameContent{};
}

bool HeadlessHost::Boot(std::optional<GameContent> content) {
    if (content) content_ = std::move(*content);
    else content_ = ProjectContent();
    scene_.reset();
    GameServicesClient& client = localServices ? static_cast<GameServicesClient&>(*localServices) : services;
    // The fronts are read again at each Boot, so one that is set stays in place over a restart.
    PreferenceStore& gameStore = storeFront != nullptr ? *storeFront : *store;
    DataFiles& gameFiles = filesFront != nullptr ? *filesFront : *files;
    HostServices host{gameStore, gameFiles, clock, random, scheduler, music,
                      sounds, app, analytics, client, backKey, swipe};
    scene_ = std::make_unique<Scene>(host, content_);
    return true;
}

void HeadlessHost::StartGame() { scene_->Start(); }

void HeadlessHost::Restart(double secondsAway) {
    scene_->Quit();
    scene_.reset();
    store.reset();
    // Assigning in place drops callbacks of the ended run, while the references held by music and
    // services stay valid.
    scheduler = Scheduler{};
    clock.Advance(secondsAway);
    OpenStorage();
    Boot(content_);
    StartGame();
}

void HeadlessHost::KillAndRestart() {
    // Waiting values are dropped before the scene and store are destroyed, so that their
    // destruction cannot save them.
    if (store) store->DropWaitingValues();
    scene_.reset();
    store.reset();
    scheduler = Scheduler{};
    OpenStorage();
    Boot(content_);
    StartGame();
}

void HeadlessHost::Shutdown() {
    if (scene_) scene_->Quit();
    scene_.reset();
}

void HeadlessHost::Frame() {
    clock.Advance(Scheduler::kFrameSeconds);
    scheduler.RunFrame();
    // Input ends after the scheduler has run, so the frame's callbacks can still see a press made
    // before this call.
    backKey.EndFrame();
    swipe.EndFrame();
}

void HeadlessHost::Advance(double seconds) {
    // Adding 0.5 rounds to the nearest frame: at 60 per second, 0.1 s gives 6 frames even if the
    // division lands just below 6, and 0.005 s gives none.
    const auto frames = static_cast<long>(seconds / Scheduler::kFrameSeconds + 0.5);
    for (long i = 0; i < frames; ++i) Frame();
}

Control& HeadlessHost::At(const std::string& path) { return scene_->controls.At(path); }

bool HeadlessHost::Tap(const std::string& path) {
    auto* button = scene_->controls.Root().FindAs<Button>(path);
    if (button == nullptr || !button->IsOpen() || !button->IsInteractive()) return false;
    button->Click();
    return true;
}

std::string HeadlessHost::Text(const std::string& path) const {
    Control* control = scene_->controls.Root().Find(path);
    if (auto* typewriter = dynamic_cast<TypewriterLabel*>(control)) return typewriter->FullText();
    if (auto* label = dynamic_cast<Label*>(control)) return label->Text();
    return {};
}

bool HeadlessHost::IsOpen(const std::string& path) const {
    Control* control = scene_->controls.Root().Find(path);
    return control != nullptr && control->IsOpen();
}

void HeadlessHost::PressBack() {
    backKey.Press();
    Frame();
}

void HeadlessHost::SwipeRight() {
    swipe.PointerDown(100, 1000);
    swipe.PointerUp(100 + 2 * SwipeManager::kMinimumDistance, 1000);
    Frame();
}
