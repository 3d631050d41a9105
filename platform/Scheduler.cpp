/*
 * Advances a clock of its own by the seconds each frame is given and runs the work that has come
 * due. Timers, delayed calls and routines share one task map, frame steps have another, and
 * handles come from one counter, so Cancel and IsActive can try both maps. RunFrame runs the frame
 * steps first, then picks due tasks one by one, searching afresh after each because a callback may
 * add or cancel tasks.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <limits>

TaskHandle Scheduler::Repeat(double firstDelay, double period, std::function<void()> tick) {
    TaskHandle handle = nextHandle_++;
    // A period of at least one frame keeps it above zero, which is how RunFrame tells a repeating
    // task from a single call.
    tasks_[handle] = Task{time_ + firstDelay, std::max(period, kFrameSeconds), std::move(tick), {}, false};
    return handle;
}

TaskHandle Scheduler::After(double delay, std::function<void()> call) {
    TaskHandle handle = nextHandle_++;
    tasks_[handle] = Task{time_ + delay, 0, std::move(call), {}, false};
    return handle;
}

TaskHandle Scheduler::EveryFrame(std::function<void()> step, FrameNeed need) {
    TaskHandle handle = nextHandle_++;
    frameSteps_[handle] = FrameStep{std::move(step), need};
    return handle;
}

TaskHandle Scheduler::StartRoutine(std::function<RoutineWait()> step) {
    TaskHandle handle = nextHandle_++;
    tasks_[handle] = Task{time_, 0, {}, std::move(step), false};
    // The first step runs before the caller receives the handle.
    RunRoutineStep(handle);
    return handle;
}

void Scheduler::Cancel(TaskHandle handle) {
    tasks_.erase(handle);
    frameSteps_.erase(handle);
}

bool Scheduler::IsActive(TaskHandle handle) const {
    return tasks_.count(handle) > 0 || frameSteps_.count(handle) > 0;
}

void Scheduler::RunRoutineStep(TaskHandle handle) {
    auto it = tasks_.find(handle);
    if (it == tasks_.end()) return;
    // Each step runs on a copy, so state that must last between steps has to live outside the
    // callable.
    auto step = it->second.routine;  // the step may cancel its own routine
    RoutineWait wait = step();
    Reschedule(handle, wait);
}

void Scheduler::Reschedule(TaskHandle handle, const RoutineWait& wait) {
    auto it = tasks_.find(handle);
    // The step cancelled its own routine, so its wait is dropped.
    if (it == tasks_.end()) return;
    switch (wait.kind) {
    case RoutineWait::Kind::Done: tasks_.erase(it); break;
    case RoutineWait::Kind::Frame:
        it->second.waitsForFrame = true;
        it->second.due = time_;
        break;
    case RoutineWait::Kind::Seconds:
        it->second.waitsForFrame = false;
        it->second.due = time_ + wait.seconds;
        break;
    }
}

void Scheduler::RunFrame(double seconds) {
    time_ += seconds;
    ++frames_;
    // Handles are copied first because steps may change the map; a step added now starts next
    // frame, and one cancelled meanwhile is skipped below.
    std::vector<TaskHandle> steps;
    steps.reserve(frameSteps_.size());
    for (const auto& [handle, step] : frameSteps_) steps.push_back(handle);
    for (TaskHandle handle : steps) {
        auto it = frameSteps_.find(handle);
        if (it == frameSteps_.end()) continue;
        auto step = it->second.step;
        step();
    }
    // Tasks that came due by now run in due order; a task scheduled while this
    // frame runs waits for a later frame unless it is already due.
    std::map<TaskHandle, bool> ranThisFrame;
    while (true) {
        TaskHandle best = kNoTask;
        double bestDue = std::numeric_limits<double>::infinity();
        for (const auto& [handle, task] : tasks_) {
            // The small tolerance absorbs rounding from adding up frame times.
            if (task.due > time_ + 1e-9 || ranThisFrame.count(handle) > 0) continue;
            // The strict comparison over ascending handles gives a tie to the task scheduled
            // first.
            if (task.due < bestDue) {
                bestDue = task.due;
                best = handle;
            }
        }
        if (best == kNoTask) break;
        ranThisFrame[best] = true;
        Task& task = tasks_[best];
        if (task.routine) {
            task.waitsForFrame = false;
            RunRoutineStep(best);
        } else if (task.period > 0) {
            // Counts from the old due time, so lateness does not build up: due 1.0 with period
            // 0.5, run at 1.2, is next due at 1.5. It precedes the call, which may cancel the
            // task.
            task.due += task.period;
            // A timer that fell behind catches up one tick per frame.
            auto call = task.call;
            call();
        } else {
            auto call = std::move(task.call);
            // Erased before the call, so the handle is already inactive while it runs.
            tasks_.erase(best);
            call();
        }
    }
}

double Scheduler::NextDueTime() const {
    // Stays infinity when no task is waiting.
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [handle, task] : tasks_) next = std::min(next, task.due);
    return next;
}

bool Scheduler::NeedsNextFrame() const {
    for (const auto& [handle, frameStep] : frameSteps_) {
        if (frameStep.need == FrameNeed::EveryFrame) return true;
    }
    for (const auto& [handle, task] : tasks_) {
        if (task.waitsForFrame || task.due <= time_ + kFrameSeconds) return true;
    }
    return false;
}
