/*
 * Builds the whole tour as a list of steps in the constructor, then runs them one after another on
 * single-shot timers. A step's action runs first, then the frame loop is woken; its call to
 * AfterFrameStep arms a one-time report on the window's next swap, which prints the time since the
 * step began. Steps with an empty name run the same way but report nothing.
 */
#include "host/qt/ScreenTour.h"

#include <QCoreApplication>
#include <QTimer>
#include <iostream>

namespace {
constexpr const char* kDialogBtn = "DialogPopup/DialogPopupBtn";
struct MenuButton {
    const char* name;
    const char* button;
};
constexpr MenuButton kStartButtons[] = {
    {"monsters", "StartMenuGUI/fightBtn"},       {"quests", "StartMenuGUI/questsBtn"},
    {"eq", "StartMenuGUI/eqBtn"},                {"shop", "StartMenuGUI/shopBtn"},
    {"blacksmith", "StartMenuGUI/blacksmithBtn"}, {"shaman", "StartMenuGUI/shamanBtn"},
    {"info", "StartMenuGUI/infoBtn"},            {"settings", "StartMenuGUI/settingsBtn"},
};
}

ScreenTour::ScreenTour(Scene& scene, QQuickWindow& window, std::function<void()> wakeFrames)
    : scene_(scene), window_(window), wakeFrames_(std::move(wakeFrames)) {
    // Each menu is opened from the start menu, so every tap is preceded by a way back to it.
    for (const MenuButton& menu : kStartButtons) {
        AddBackToStart();
        AddTap(menu.name, menu.button);
    }
    // A fight from the list, then the auto-fight over it.
    AddBackToStart();
    AddTap("monsters", "StartMenuGUI/fightBtn");
    // The row is looked up when the step runs, not here: the list is on screen only after the tap
    // before it.
    steps_.push_back({"fight", [this] {
                          auto& list = scene_.controls.As<RecyclingList>("MonstersGUI/monsterList");
                          Tap(list.AcquireRow(0)->Path());
                      }});
    AddTap("auto-fight overlay", "FightGUI/autoBtn");
    steps_.push_back({"", [this] { Tap("AutoGUI/stopBtn"); }});
    // The first offer bought, then upgraded in the blacksmith's mini-game.
    AddBackToStart();
    AddTap("shop", "StartMenuGUI/shopBtn");
    steps_.push_back({"dialog popup", [this] {
                          Tap(scene_.controls.At("ShopGUI/shopGrid").Children().front()->Path());
                      }});
    steps_.push_back({"", [this] { Tap(kDialogBtn); }});
    AddBackToStart();
    AddTap("blacksmith", "StartMenuGUI/blacksmithBtn");
    steps_.push_back({"", [this] {
                          Tap(scene_.controls.At("BlacksmithGUI/backpack").Children().front()->Path());
                      }, kSettleMs});
    AddTap("mini-game", kDialogBtn);
    steps_.push_back({"", [this] { Tap("BSMiniGame/stopBtn"); }});
    // Popups without a button of their own are opened and closed through the menu controller; the
    // time is still taken from the start of the step.
    steps_.push_back({"info popup", [this] { scene_.menuController.ShowInfoPopup("Brackwyn"); }});
    steps_.push_back({"", [this] { scene_.menuController.HideInfoPopup(); }, kSettleMs});
    AddBackToStart();
    AddTap("exit dialog", "StartMenuGUI/exitBtn");
    steps_.push_back({"", [this] { scene_.menuController.BackPressed(false); }});
}

void ScreenTour::AddTap(const std::string& name, const std::string& button) {
    // The button's path is captured by value, because the step runs long after the constructor's
    // strings are gone.
    steps_.push_back({name, [this, button] { Tap(button); }});
}

void ScreenTour::AddBackToStart() {
    steps_.push_back({"", [this] {
                          // A dialog left open by the previous steps goes first, then the menu
                          // changes; the short wait of 200 ms lets this settle before the next
                          // tap.
                          scene_.menuController.HideDialogPopup();
                          scene_.menuController.GoToMenu("start", true, true);
                      }, kSettleMs});
}

void ScreenTour::Start() { QTimer::singleShot(kStepMs, this, [this] { RunStep(0); }); }

void ScreenTour::RunStep(std::size_t index) {
    if (index == steps_.size()) {
        std::cout << "visited every screen" << std::endl;
        QCoreApplication::quit();
        return;
    }
    const Step& step = steps_[index];
    // The clock is read before the action, so the work done inside the click counts towards the
    // reported time.
    tappedAt_ = std::chrono::steady_clock::now();
    step.action();
    pendingTap_ = step.name;
    wakeFrames_();
    // The next step is timed only after this one has run, so steps never overlap: a named tap
    // leaves 1200 ms for its frames unless the step sets another wait.
    QTimer::singleShot(step.waitMs, this, [this, index] { RunStep(index + 1); });
}

void ScreenTour::Tap(const std::string& button) {
    auto* found = scene_.controls.Root().FindAs<Button>(button);
    // A button that is missing, closed or not interactive is not clicked, and the tour goes on
    // with its next step.
    if (found != nullptr && found->IsOpen() && found->IsInteractive()) found->Click();
}

// The frame step after a tap moves what the tap started; the next swap shows it.
void ScreenTour::AfterFrameStep() {
    if (pendingTap_.empty()) return;
    ReportOnNextSwap(pendingTap_);
    // Cleared so that the later frames of the same step do not report it again.
    pendingTap_.clear();
}

void ScreenTour::ReportOnNextSwap(const std::string& name) {
    // Copied, since the next step overwrites tappedAt_.
    const auto tappedAt = tappedAt_;
    connect(
        &window_, &QQuickWindow::frameSwapped, this,
        [this, name, tappedAt] {
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - tappedAt;
            // With a threaded render loop the swap is signalled on the render thread. The direct
            // connection takes the time right there, and the printing is queued to this object's
            // own thread.
            QMetaObject::invokeMethod(
                this, [name, ms = took.count()] { std::cout << "tap to first movement, " << name << ": " << ms
                                                            << " ms" << std::endl; },
                Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    // Asks for a frame, so that a swap comes even if nothing else has changed.
    window_.update();
}
