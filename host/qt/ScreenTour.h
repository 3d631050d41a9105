#pragma once
// The --visit-screens tour, for measuring a window that has shown everything:
// every screen opened by its button, the popups, the auto-fight overlay and
// the blacksmith's mini-game, one step at a time. For each tap it prints the
// time from the tap to the first frame that shows movement, then
// "visited every screen" and quits.
#include <QObject>
#include <QQuickWindow>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "scene/Scene.h"

class ScreenTour : public QObject {
public:
    static constexpr int kStepMs = 1200;
    static constexpr int kSettleMs = 200;

    // wakeFrames makes the frame loop run frames from now on, as input does.
    ScreenTour(Scene& scene, QQuickWindow& window, std::function<void()> wakeFrames);
    void Start();
    // Called by the frame loop after each frame step.
    void AfterFrameStep();

private:
    struct Step {
        std::string name;  // empty: a step that only prepares the next tap
        std::function<void()> action;
        int waitMs = kStepMs;
    };
    void AddTap(const std::string& name, const std::string& button);
    void AddBackToStart();
    void RunStep(std::size_t index);
    void Tap(const std::string& button);
    void ReportOnNextSwap(const std::string& name);

    Scene& scene_;
    QQuickWindow& window_;
    std::function<void()> wakeFrames_;
    std::vector<Step> steps_;
    std::string pendingTap_;
    std::chrono::steady_clock::time_point tappedAt_;
};
