#pragma once
// Holds the window to the game's target frame rate whatever the display does.
// A display that does not block on swap (a virtual one, a driver with vsync
// off) or refreshes faster would otherwise have the render loop draw as fast
// as it can. Each frame waits, before it is presented, for its slot on a grid
// of frame intervals; a late frame, or the first after a pause, goes out at
// once and starts the grid anew. On a display that blocks at the same rate the
// grid follows its refreshes and costs nothing.
#include <QObject>
#include <QQuickWindow>
#include <chrono>

class FramePacer : public QObject {
public:
    FramePacer(QQuickWindow& window, int framesPerSecond);

private:
    // On the render thread (the GUI thread with the basic render loop); only that thread touches slot_.
    void BeforePresent();

    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point slot_;
};
