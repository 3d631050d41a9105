/*
 * Draws uniform numbers from one shared engine, so the order of calls to both methods decides the
 * results of a seeded run.
 */
#include "host/common/StdRandom.h"

#include <algorithm>

std::int32_t StdRandom::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<std::int32_t> pick(minInclusive, maxExclusive - 1);
    return pick(engine_);
}

float StdRandom::RangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a fine integer grid so both ends can come out.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> pick(0, kSteps);
    const float t = static_cast<float>(pick(engine_)) / static_cast<float>(kSteps);
    // With t at 1, rounding can carry the sum above maxInclusive, so min caps it.
    return std::min(maxInclusive, minInclusive + (maxInclusive - minInclusive) * t);
}
