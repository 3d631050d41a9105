#pragma once
// The game loop's time. Components schedule work here on the main thread; the
// host calls RunFrame once per frame (60 per second), which first runs every
// frame step and then every timer, delayed call and routine that is due, in
// the order of their due time and, on a tie, of their scheduling. Nothing here
// reads the system clock: both hosts share this one implementation.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using TaskHandle = std::uint64_t;
inline constexpr TaskHandle kNoTask = 0;

// What a routine waits for before its next step.
struct RoutineWait {
    enum class Kind { Seconds, Frame, Done };
    Kind kind = Kind::Done;
    double seconds = 0;
    static RoutineWait ForSeconds(double s) { return {Kind::Seconds, s}; }
    static RoutineWait NextFrame() { return {Kind::Frame, 0}; }
    static RoutineWait Finished() { return {Kind::Done, 0}; }
};

// What a frame step needs from the host: every frame, or only the frames that
// follow input (the host runs one after each tap, key or drag).
enum class FrameNeed { EveryFrame, AfterInput };

class Scheduler {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    TaskHandle Repeat(double firstDelay, double period, std::function<void()> tick);
    TaskHandle After(double delay, std::function<void()> call);
    TaskHandle EveryFrame(std::function<void()> step, FrameNeed need = FrameNeed::EveryFrame);
    // A routine runs its step now and then again after each wait it returns.
    TaskHandle StartRoutine(std::function<RoutineWait()> step);
    void Cancel(TaskHandle handle);
    bool IsActive(TaskHandle handle) const;

    void RunFrame(double seconds = kFrameSeconds);
    double Time() const { return time_; }
    std::uint64_t FrameCount() const { return frames_; }
    // True when something other than frame steps is waiting (idle hosts may sleep until then).
    double NextDueTime() const;
    // False when the next frame would only run steps that wait for input: a
    // window host may then sleep until NextDueTime() or the next input.
    bool NeedsNextFrame() const;

private:
    struct Task {
        double due = 0;
        double period = 0;  // 0: runs once
        std::function<void()> call;
        std::function<RoutineWait()> routine;
        bool waitsForFrame = false;
    };
    void RunRoutineStep(TaskHandle handle);
    void Reschedule(TaskHandle handle, const RoutineWait& wait);

    double time_ = 0;
    std::uint64_t frames_ = 0;
    TaskHandle nextHandle_ = 1;
    std::map<TaskHandle, Task> tasks_;
    struct FrameStep {
        std::function<void()> step;
        FrameNeed need = FrameNeed::EveryFrame;
    };
    std::map<TaskHandle, FrameStep> frameSteps_;
};
