#pragma once
// A label that types its text out: setting a text clears it and reveals it one
// character (code point) at a time on the scheduler's frame step.
#include "platform/Control.h"
#include "platform/Scheduler.h"

class TypewriterLabel : public Label {
public:
    static constexpr double kCharactersPerSecond = 60.0;

    TypewriterLabel(std::string name, Scheduler& scheduler);
    ~TypewriterLabel() override;
    void SetText(const std::string& text) override;
    // The whole text being typed, whatever has been revealed so far.
    const std::string& FullText() const { return fullText_; }
    bool IsTyping() const { return typing_ != kNoTask; }
    Listeners<>& TypingDone() { return typingDone_; }

private:
    void Step();

    Scheduler& scheduler_;
    std::string fullText_;
    std::size_t revealedBytes_ = 0;
    double startTime_ = 0;
    TaskHandle typing_ = kNoTask;
    Listeners<> typingDone_;
};
