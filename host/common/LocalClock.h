#pragma once
// The system's local wall clock: the only place that reads it.
#include "platform/Clock.h"

class LocalClock : public Clock {
public:
    LocalDateTime Now() const override;
};
