#pragma once
// Every random draw of the game goes through here so that tests can script it.
// Main thread only.
#include <cstdint>

class Random {
public:
    virtual ~Random() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
    // A single-precision value in [minInclusive, maxInclusive]; both ends can come out.
    virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
};
