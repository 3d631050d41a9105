#pragma once
// A seeded Mersenne Twister; a fixed seed makes a run repeatable.
#include <random>

#include "platform/Random.h"

class StdRandom : public Random {
public:
    explicit StdRandom(std::uint32_t seed) : engine_(seed) {}
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;

private:
    std::mt19937 engine_;
};
