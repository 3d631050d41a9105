#pragma once
// A short message that answers an action (bought, sold, equipped, healed, a
// new level) and goes away by itself; a newer one replaces the one shown.
#include <string>

#include "platform/Control.h"
#include "platform/Scheduler.h"

class ToastController {
public:
    static constexpr double kShownSeconds = 2.2;

    ToastController(Control& toast, Label& toastText, Scheduler& scheduler);
    void Show(const std::string& text);
    void Hide();

private:
    Control& toast_;
    Label& toastText_;
    Scheduler& scheduler_;
    TaskHandle hideCall_ = kNoTask;
};
