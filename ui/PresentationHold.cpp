/*
 * Runs showings at once, or queues them while held.
 */
#include "ui/PresentationHold.h"

#include <algorithm>

void PresentationHold::Release() {
    held_ = false;
    // Emptying the member first lets a callback hold and queue again without disturbing this loop.
    std::vector<Waiting> waiting;
    waiting.swap(waiting_);
    for (Waiting& entry : waiting) entry.show();
}

void PresentationHold::Present(std::function<void()> show, const std::string& kind) {
    if (!held_) {
        show();
        return;
    }
    if (!kind.empty()) {
        std::erase_if(waiting_, [&kind](const Waiting& entry) { return entry.kind == kind; });
    }
    waiting_.push_back({kind, std::move(show)});
}
