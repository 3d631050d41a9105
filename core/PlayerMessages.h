#pragma once
// What game components tell the player: messages, one-action questions,
// toasts, new levels, the blacksmith status line and the status bars. Called
// on the main thread; the menu controller implements it, so components need
// not know the screens.
#include <cstdint>
#include <functional>
#include <string>

class PlayerMessages {
public:
    virtual ~PlayerMessages() = default;
    virtual void ShowInfoPopup(const std::string& text) = 0;
    // The dialog's one button runs the action; a later dialog replaces it.
    virtual void ShowDialogPopup(const std::string& text, const std::string& btnText,
                                 std::function<void()> action) = 0;
    virtual void HideDialogPopup() = 0;
    // The change an offered item makes against the worn one, on its own line under the open dialog's text.
    virtual void SetDialogCompare(const std::string& text) = 0;
    // A short answer to an action that goes away by itself; a newer one replaces it.
    virtual void ShowToast(const std::string& text) = 0;
    // A new level's line and, at a milestone, its message (empty otherwise).
    virtual void ShowLevelUp(const std::string& line, const std::string& milestone) = 0;
    virtual void ShowBlacksmithStatus(const std::string& text) = 0;
    // The terms popup stays until the player accepts the terms.
    virtual void ShowTOSPopup() = 0;
    virtual void HideTOSPopup() = 0;
    virtual void UpdateBars(std::int32_t level, std::int64_t levelCur, std::int64_t levelMax, std::int64_t hpCur,
                            std::int64_t hpMax, std::int32_t energyCur, std::int32_t energyMax,
                            std::int32_t energyReg, std::int64_t gold) = 0;
};
