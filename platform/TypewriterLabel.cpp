/*
 * Works out from the time since SetText how many code points should be visible and shows that
 * prefix of the full text, so a late frame catches up. SetText starts one frame task, and Step
 * cancels it once the last byte is out. A new text during typing restarts the clock and keeps the
 * running task.
 */
#include "platform/TypewriterLabel.h"

namespace {
// Byte length of the prefix holding that many code points; tags cost nothing. For "<b>Hi</b>", 1
// gives 4 bytes ("<b>H"), 2 gives 5, and 3 takes in the closing tag for all 9.
std::size_t BytesOfCodePoints(const std::string& text, std::size_t codePoints) {
    std::size_t bytes = 0;
    while (bytes < text.size() && codePoints > 0) {
        // Markup tags appear whole, never half typed.
        if (text[bytes] == '<') {
            std::size_t close = text.find('>', bytes);
            if (close != std::string::npos) {
                bytes = close + 1;
                continue;
            }
        }
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
        --codePoints;
    }
    return bytes;
}
}

TypewriterLabel::TypewriterLabel(std::string name, Scheduler& scheduler)
    : Label(std::move(name), ControlKind::TypewriterLabel), scheduler_(scheduler) {}

// The frame task captures this, so it must not outlive the label.
TypewriterLabel::~TypewriterLabel() { scheduler_.Cancel(typing_); }

void TypewriterLabel::SetText(const std::string& text) {
    fullText_ = text;
    revealedBytes_ = 0;
    startTime_ = scheduler_.Time();
    Label::SetText("");
    if (typing_ == kNoTask) typing_ = scheduler_.EveryFrame([this] { Step(); });
}

void TypewriterLabel::Step() {
    auto shown = static_cast<std::size_t>((scheduler_.Time() - startTime_) * kCharactersPerSecond);
    revealedBytes_ = BytesOfCodePoints(fullText_, shown);
    Label::SetText(fullText_.substr(0, revealedBytes_));
    if (revealedBytes_ >= fullText_.size()) {
        // The handle is cleared before the listeners run, so one that sets a new text gets a fresh
        // task.
        scheduler_.Cancel(typing_);
        typing_ = kNoTask;
        typingDone_.Invoke();
    }
}
