/*
 * Sleeps on the rendering thread before each present, keeping slots at least one interval apart.
 */
#include "host/qt/FramePacer.h"

#include <algorithm>
#include <thread>

FramePacer::FramePacer(QQuickWindow& window, int framesPerSecond)
    : interval_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / framesPerSecond))) {
    connect(&window, &QQuickWindow::afterRendering, this, &FramePacer::BeforePresent, Qt::DirectConnection);
}

void FramePacer::BeforePresent() {
    const auto now = std::chrono::steady_clock::now();
    // Taking now when late drops the missed time, so no burst follows.
    slot_ = std::max(slot_ + interval_, now);
    if (slot_ > now) std::this_thread::sleep_until(slot_);
}
