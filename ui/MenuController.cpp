/*
 * Moves the player between screens by sliding one out while the next slides in, and shows the
 * popups, toasts and exit dialog above them. GoToMenu resolves a name to a screen, makes it
 * current and runs its shown steps; BackPressed closes what is open or asks the current screen's
 * controller to go back. The slides share animating_, which turns away new moves until a callback
 * clears it. Info popups, toasts and bar updates pass through hold_, so their work may run later
 * than the call.
 */
#include "ui/MenuController.h"

#include "ui/CurrentMenuController.h"

namespace {
bool IsOpen(const Control* control) { return control != nullptr && control->IsOpen(); }
}

MenuController::MenuController(const Scene& scene, Tween& tween, SwipeManager& swipe, AnalyticsClient& analytics,
                               AppServices& app, GameServicesClient& services, OutboundLinks links)
    : scene_(scene), tween_(tween), swipe_(swipe), analytics_(analytics), app_(app), services_(services),
      links_(std::move(links)), currentMenu_(scene.StartMenuGUI) {}

void MenuController::SetCurrentMenuController(Control& screen, CurrentMenuController& controller) {
    menuControllers_[&screen] = &controller;
}

// Steps add up and run in the order added, each time Start or GoToMenu shows the screen.
void MenuController::OnShown(Control& screen, std::function<void()> step) {
    shownSteps_[&screen].push_back(std::move(step));
}

void MenuController::RunShownSteps(Control& screen) {
    auto it = shownSteps_.find(&screen);
    if (it == shownSteps_.end()) return;
    for (auto& step : it->second) step();
}

CurrentMenuController* MenuController::ControllerOf(Control* screen) const {
    auto it = menuControllers_.find(screen);
    return it == menuControllers_.end() ? nullptr : it->second;
}

void MenuController::Start() {
    currentMenu_ = scene_.StartMenuGUI;
    scene_.Logo->SetText("");
    scene_.StartMenuGUI->SetAnchoredPosition({0, kIntroStartY});
    scene_.StartMenuGUI->SetShown(true);
    RunShownSteps(*scene_.StartMenuGUI);
    // The title waits for the end of the intro slide; until then the logo stays blank.
    tween_.Move(*scene_.StartMenuGUI, TweenAxis::Y, 0, menuAnimationTime, kIntroDelay,
                [this] { scene_.Logo->SetText(kTitle); });
}

// Maps a menu name to a member of Scene, or to null for an unknown name. "back" means the screen
// left last, except that a fight leads to the monster list: after monsters, fight, info, "back"
// gives MonstersGUI. Before the first move there is nothing to go back to, so it gives null.
Control* MenuController::Resolve(const std::string& menu) {
    static const std::map<std::string, Control* Scene::*> kTargets = {
        {"start", &Scene::StartMenuGUI},     {"monsters", &Scene::MonstersGUI}, {"fight", &Scene::FightGUI},
        {"quests", &Scene::QuestsGUI},       {"eq", &Scene::EQGUI},             {"shop", &Scene::ShopGUI},
        {"blacksmith", &Scene::BlacksmithGUI}, {"settings", &Scene::SettingsGUI}, {"shaman", &Scene::ShamanGUI},
        {"info", &Scene::InfoGUI},           {"backups", &Scene::BackupsGUI},
    };
    if (menu == "back") {
        if (toDisable_ == nullptr) return nullptr;
        lastMenu_ = toDisable_ == scene_.FightGUI ? scene_.MonstersGUI : toDisable_;
        return lastMenu_;
    }
    auto it = kTargets.find(menu);
    return it == kTargets.end() ? nullptr : scene_.*(it->second);
}

void MenuController::GoToMenu(const std::string& menu, bool back, bool quick) {
    if (animating_) return;
    animating_ = true;
    // Going forward, the old screen leaves to the negative side and the new one enters from the
    // positive side; going back mirrors this.
    const float out = back ? kSlideOffset : -kSlideOffset;
    const float in = back ? -kSlideOffset : kSlideOffset;
    const float duration = quick ? 0.0f : menuAnimationTime;
    if (menu == "exit") {
        // Cleared first, because ShowExitDialog does nothing while animating_ is set.
        animating_ = false;
        ShowExitDialog();
        return;
    }
    Control* target = Resolve(menu);
    // Nothing has moved yet, so releasing the flag is all it takes to leave the current screen
    // usable.
    if (target == nullptr) {
        animating_ = false;
        return;
    }
    // The fight screen accepts another GoToMenu while it is still sliding in.
    if (menu == "fight") animating_ = false;

    toDisable_ = currentMenu_;
    const bool unlockOnLeave = menu == "start";
    tween_.Move(*toDisable_, TweenAxis::X, out, duration, 0, [this, unlockOnLeave] {
        // The members are read when the slide ends, not when it starts, so a screen that has
        // become current again by then is not hidden.
        if (toDisable_ != nullptr && toDisable_ != currentMenu_) toDisable_->SetShown(false);
        animating_ = false;
        if (unlockOnLeave) swipe_.UnlockNextSwipe();
    });

    // Set before the shown steps run, so that a bar update made by one of them reaches the new
    // screen's controller.
    currentMenu_ = target;
    target->SetAnchoredPosition({in, 0});
    target->SetShown(true);
    RunShownSteps(*target);
    const bool unlockOnArrive = menu == "eq";
    tween_.Move(*target, TweenAxis::X, 0, duration, 0, [this, unlockOnArrive] {
        if (unlockOnArrive) swipe_.UnlockNextSwipe();
    });
    if (menu == "settings") RefreshPlayGamesButton();
}

// A swipe only goes back a screen: it does nothing on the start menu or over the exit dialog. A
// back press works through the open overlays in a fixed order and handles just the first it finds,
// so the order of these checks decides what closes. On the start menu it asks about leaving.
void MenuController::BackPressed(bool swipe) {
    if (swipe) {
        if (currentMenu_ == scene_.StartMenuGUI || IsOpen(scene_.ExitDialog)) return;
        BackToCurrentMenu();
        return;
    }
    // The mini game swallows the press and stays open.
    if (IsOpen(scene_.BSMiniGame)) return;
    if (IsOpen(scene_.AutoGUI)) {
        if (stopAutoFight_) stopAutoFight_();
        return;
    }
    if (IsOpen(scene_.InfoPopup)) return HideInfoPopup();
    if (IsOpen(scene_.DialogPopup)) return HideDialogPopup();
    if (IsOpen(scene_.ExitDialog)) return CancelExitDialog();
    if (currentMenu_ == scene_.StartMenuGUI) return ShowExitDialog();
    BackToCurrentMenu();
}

void MenuController::BackToCurrentMenu() {
    // A screen with no registered controller ignores the request.
    if (CurrentMenuController* controller = ControllerOf(currentMenu_)) controller->Back();
}

void MenuController::ShowInfoPopup(const std::string& text) {
    // The text is captured by value because the hold may run this after the caller's string is
    // gone.
    hold_.Present([this, text] {
        scene_.InfoPopupText->SetText(text);
        scene_.InfoPopup->SetShown(true);
    });
}

void MenuController::HideInfoPopup() { scene_.InfoPopup->SetShown(false); }

void MenuController::ShowDialogPopup(const std::string& text, const std::string& btnText,
                                     std::function<void()> action) {
    scene_.DialogPopupText->SetText(text);
    scene_.DialogPopupBtnText->SetText(btnText);
    // Without this, the button would also run the actions of earlier dialogs.
    scene_.DialogPopupBtn->RemoveAllListeners();
    scene_.DialogPopupBtn->AddListener(std::move(action));
    // Clears the comparison left by the last dialog, so SetDialogCompare must be called after
    // ShowDialogPopup.
    if (scene_.DialogPopupCompare != nullptr) scene_.DialogPopupCompare->SetText("");
    scene_.DialogPopup->SetShown(true);
}

void MenuController::SetDialogCompare(const std::string& text) {
    if (scene_.DialogPopupCompare != nullptr) scene_.DialogPopupCompare->SetText(text);
}

void MenuController::ShowToast(const std::string& text) {
    // The auto-fight's overlay counts what its own steps do.
    if (toasts_ == nullptr || IsOpen(scene_.AutoGUI)) return;
    hold_.Present([this, text] { toasts_->Show(text); }, "toast");
}

// During an auto-fight a single overlay label takes the news, and a milestone replaces the plain
// line. Otherwise the line becomes a toast and a milestone also opens the info popup.
void MenuController::ShowLevelUp(const std::string& line, const std::string& milestone) {
    if (IsOpen(scene_.AutoGUI) && scene_.autoLevelText != nullptr) {
        const std::string shown = milestone.empty() ? line : milestone;
        hold_.Present([this, shown] { scene_.autoLevelText->SetText(shown); }, "autoLevel");
        return;
    }
    ShowToast(line);
    if (!milestone.empty()) ShowInfoPopup(milestone);
}

void MenuController::HideDialogPopup() {
    scene_.DialogPopup->SetShown(false);
    // The blacksmith status goes away together with the dialog.
    scene_.blacksmithStatus->SetShown(false);
}

void MenuController::ShowBlacksmithStatus(const std::string& text) {
    scene_.blacksmithStatusText->SetText(text);
    scene_.blacksmithStatus->SetShown(true);
}

// The current screen slides aside but stays shown and stays currentMenu_, which lets
// CancelExitDialog slide the same screen back in.
void MenuController::ShowExitDialog() {
    if (animating_) return;
    animating_ = true;
    tween_.Move(*currentMenu_, TweenAxis::X, kSlideOffset, menuAnimationTime, 0, [this] { animating_ = false; });
    scene_.ExitDialog->SetAnchoredPosition({-kSlideOffset, 0});
    scene_.ExitDialog->SetShown(true);
    tween_.Move(*scene_.ExitDialog, TweenAxis::X, 0, menuAnimationTime);
}

void MenuController::CancelExitDialog() {
    if (animating_) return;
    animating_ = true;
    tween_.Move(*currentMenu_, TweenAxis::X, 0, menuAnimationTime, 0, [this] {
        // Hidden only once the slide ends, so the dialog stays visible on its way out.
        scene_.ExitDialog->SetShown(false);
        animating_ = false;
    });
    tween_.Move(*scene_.ExitDialog, TweenAxis::X, -kSlideOffset, menuAnimationTime);
}

void MenuController::ShowTOSPopup() { scene_.TOSPopup->SetShown(true); }
void MenuController::HideTOSPopup() { scene_.TOSPopup->SetShown(false); }

// Exactly one of the two buttons shows, and the callbacks run after both are set.
void MenuController::RefreshPlayGamesButton() {
    const bool signedIn = services_.IsAuthenticated();
    scene_.playGamesLogin->SetShown(!signedIn);
    scene_.playGamesLogout->SetShown(signedIn);
    for (auto& callback : playGamesRefreshed_) callback();
}

void MenuController::UpdateBars(std::int32_t level, std::int64_t levelCur, std::int64_t levelMax, std::int64_t hpCur,
                                std::int64_t hpMax, std::int32_t energyCur, std::int32_t energyMax,
                                std::int32_t energyReg, std::int64_t gold) {
    // The numbers are copied now, but the screen is looked up when the hold runs this, so a
    // delayed update goes to whichever screen is current by then.
    hold_.Present(
        [=, this] {
            if (CurrentMenuController* controller = ControllerOf(currentMenu_)) {
                controller->SetBars(level, levelCur, levelMax, hpCur, hpMax, energyCur, energyMax, energyReg, gold);
            }
        },
        "bars");
}

void MenuController::OpenLink(const std::string& target, const std::string& url) {
    // The event carries the short target name rather than the address, and is logged before the
    // link opens.
    analytics_.LogEvent("open_url", {{"target", target}});
    app_.OpenUrl(url);
}

void MenuController::OpenAppInPlayStore() { OpenLink("game_playstore", links_.gamePlayStore); }
void MenuController::OpenDevPlayStore() { OpenLink("dev_playstore", links_.devPlayStore); }
void MenuController::OpenSkarnwold() { OpenLink("skarnwold", links_.skarnwold); }
void MenuController::OpenDiscord() { OpenLink("discord", links_.discord); }
void MenuController::OpenTOS() { OpenLink("terms_of_service", links_.termsOfService); }
void MenuController::OpenPP() { OpenLink("privacy_policy", links_.privacyPolicy); }
