/*
 * Routes what the game tells the player through one object: other code calls it through
 * PlayerMessages, while screens are reached by menu name. Screens are known by the address of
 * their Control, which keys both the controller map and the list of steps run on showing. The
 * constructor takes the scene, services and links; toasts, the auto-fight stop callback and the
 * screen controllers are attached afterwards through setters. The current, last and to-be-disabled
 * screens and the animating flag together form the navigation state.
 */
#pragma once
// Owns the screens and the modal popups: slides between screens by menu name
// under a navigation lock, applies the back rules, shows popups and dialogs,
// plays the title intro and opens the outbound links.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/PlayerMessages.h"
#include "platform/AnalyticsClient.h"
#include "platform/AppServices.h"
#include "platform/Control.h"
#include "platform/GameServicesClient.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "platform/TypewriterLabel.h"
#include "ui/PresentationHold.h"
#include "ui/ToastController.h"

// A forward declaration is enough because only pointers and references to it appear in this
// header.
class CurrentMenuController;

// Passed by value at construction, so the controller keeps its own copy of the addresses.
struct OutboundLinks {
    std::string gamePlayStore;
    std::string devPlayStore;
    std::string skarnwold;
    std::string discord;
    std::string termsOfService;
    std::string privacyPolicy;
};

class MenuController : public PlayerMessages {
public:
    static constexpr float kSlideOffset = 1115.0f;
    static constexpr float kIntroStartY = 2160.0f;
    static constexpr float kIntroDelay = 0.3f;
    // Starting value of menuAnimationTime, which can be changed at run time while this stays
    // fixed.
    static constexpr float kDefaultAnimationTime = 0.4f;
    static constexpr const char* kTitle = "Brackwyn\nRPG";

    // Every pointer defaults to null, so a control that was not filled in can be told from one
    // that was. The struct does not own the controls.
    struct Scene {
        Control* StartMenuGUI = nullptr;
        Control* MonstersGUI = nullptr;
        Control* FightGUI = nullptr;
        Control* QuestsGUI = nullptr;
        Control* EQGUI = nullptr;
        Control* ShopGUI = nullptr;
        Control* BlacksmithGUI = nullptr;
        Control* SettingsGUI = nullptr;
        Control* ShamanGUI = nullptr;
        Control* InfoGUI = nullptr;
        Control* BackupsGUI = nullptr;
        TypewriterLabel* Logo = nullptr;
        Control* ExitDialog = nullptr;
        Control* InfoPopup = nullptr;
        Label* InfoPopupText = nullptr;
        Control* DialogPopup = nullptr;
        Label* DialogPopupText = nullptr;
        Button* DialogPopupBtn = nullptr;
        Label* DialogPopupBtnText = nullptr;
        Label* DialogPopupCompare = nullptr;
        Control* blacksmithStatus = nullptr;
        Label* blacksmithStatusText = nullptr;
        Control* TOSPopup = nullptr;
        Control* AutoGUI = nullptr;
        Label* autoLevelText = nullptr;
        Control* BSMiniGame = nullptr;
        Control* playGamesLogin = nullptr;
        Control* playGamesLogout = nullptr;
    };

    // The scene is copied, so later changes to the caller's struct are not seen here. The services
    // are kept as references and must outlive this object.
    MenuController(const Scene& scene, Tween& tween, SwipeManager& swipe, AnalyticsClient& analytics,
                   AppServices& app, GameServicesClient& services, OutboundLinks links);
    // Stops the auto-fight when the back key asks for it.
    void SetStopAutoFight(std::function<void()> stop) { stopAutoFight_ = std::move(stop); }
    // Keeps the addresses of both arguments, so neither may be moved or destroyed while
    // registered. The map has room for one controller per screen, whereas OnShown keeps a list of
    // steps.
    void SetCurrentMenuController(Control& screen, CurrentMenuController& controller);
    // Until this is called toasts_ is null. Only the address is kept, so the toast controller must
    // outlive its use here.
    void SetToasts(ToastController& toasts) { toasts_ = &toasts; }
    // Steps a screen runs each time it is shown.
    void OnShown(Control& screen, std::function<void()> step);
    void Start();

    float menuAnimationTime = kDefaultAnimationTime;

    void GoToMenu(const std::string& menu, bool back, bool quick);
    // Shorthand for a forward, animated-by-default call: GoToMenu(menu) is GoToMenu(menu, false,
    // false).
    void GoToMenu(const std::string& menu) { GoToMenu(menu, false, false); }
    void BackPressed(bool swipe);
    void ShowInfoPopup(const std::string& text) override;
    void HideInfoPopup();
    void ShowDialogPopup(const std::string& text, const std::string& btnText, std::function<void()> action) override;
    void HideDialogPopup() override;
    void SetDialogCompare(const std::string& text) override;
    void ShowToast(const std::string& text) override;
    // A new level: a toast and its milestone popup, or the auto-fight overlay's level line while that runs.
    void ShowLevelUp(const std::string& line, const std::string& milestone) override;
    // Bars, popups and toasts wait while a battle plays back.
    PresentationHold& Presentation() { return hold_; }
    void ShowBlacksmithStatus(const std::string& text) override;
    void ShowExitDialog();
    void CancelExitDialog();
    void ShowTOSPopup() override;
    void HideTOSPopup() override;
    void RefreshPlayGamesButton();
    // Runs after each refresh of the sign-in controls, for whatever else shows the sign-in state.
    void OnPlayGamesRefreshed(std::function<void()> callback) { playGamesRefreshed_.push_back(std::move(callback)); }
    void UpdateBars(std::int32_t level, std::int64_t levelCur, std::int64_t levelMax, std::int64_t hpCur,
                    std::int64_t hpMax, std::int32_t energyCur, std::int32_t energyMax, std::int32_t energyReg,
                    std::int64_t gold) override;
    void OpenAppInPlayStore();
    void OpenDevPlayStore();
    void OpenSkarnwold();
    void OpenDiscord();
    void OpenTOS();
    void OpenPP();

    // Null until a first menu has been set, so early callers must check it.
    Control* CurrentMenu() const { return currentMenu_; }
    Control* LastMenu() const { return lastMenu_; }
    bool IsAnimating() const { return animating_; }
    // The reference is const but the pointers in it are not: callers can still change the controls
    // themselves, just not which ones are listed.
    const Scene& Screens() const { return scene_; }

private:
    Control* Resolve(const std::string& menu);
    void RunShownSteps(Control& screen);
    void BackToCurrentMenu();
    void OpenLink(const std::string& target, const std::string& url);
    CurrentMenuController* ControllerOf(Control* screen) const;

    Scene scene_;
    Tween& tween_;
    SwipeManager& swipe_;
    AnalyticsClient& analytics_;
    AppServices& app_;
    GameServicesClient& services_;
    OutboundLinks links_;
    // Empty until SetStopAutoFight; calling an empty std::function throws, so test it first.
    std::function<void()> stopAutoFight_;
    ToastController* toasts_ = nullptr;
    // Starts released, so showings pass straight through until someone calls Hold.
    PresentationHold hold_;
    std::map<Control*, CurrentMenuController*> menuControllers_;
    // A vector per screen lets several parts of the program add a step for the same screen.
    std::map<Control*, std::vector<std::function<void()>>> shownSteps_;

    Control* currentMenu_ = nullptr;
    Control* toDisable_ = nullptr;
    Control* lastMenu_ = nullptr;
    bool animating_ = false;
    std::vector<std::function<void()>> playGamesRefreshed_;
};
