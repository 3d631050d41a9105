/*
 * Shows one message at a time and schedules its hiding.
 */
#include "ui/ToastController.h"

ToastController::ToastController(Control& toast, Label& toastText, Scheduler& scheduler)
    : toast_(toast), toastText_(toastText), scheduler_(scheduler) {}

void ToastController::Show(const std::string& text) {
    toastText_.SetText(text);
    toast_.SetShown(true);
    // Without this, a toast shown 2 seconds after another would vanish 0.2 seconds later, on the
    // older timer.
    scheduler_.Cancel(hideCall_);
    hideCall_ = scheduler_.After(kShownSeconds, [this] { Hide(); });
}

void ToastController::Hide() {
    scheduler_.Cancel(hideCall_);
    hideCall_ = kNoTask;
    toast_.SetShown(false);
}
