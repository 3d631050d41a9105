/*
 * Turns floating-point results into whole numbers and adds or subtracts stored values without
 * wrapping. Both rounding functions end in Saturate, so NaN becomes 0 and values out of range stop
 * at the int64 ends. CeilToInt32 keeps the same rules for int32 with its own checks.
 */
#include "core/GameMath.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kInt64Limit = 9223372036854775807.0;

std::int64_t Saturate(double value) {
    if (std::isnan(value)) return 0;
    // As a double the limit rounds to 2^63, one past the largest int64, so equality must saturate
    // too: casting 2^63 would be undefined.
    if (value >= kInt64Limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kInt64Limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}
}

std::int64_t RoundSingle(float value) {
    const float whole = std::floor(value);
    // Because of floor this also holds below zero: -2.5 has the odd whole -3 and gives -2, while
    // 2.5 gives 2.
    if (value - whole == 0.5f) {
        const double lower = whole;
        return Saturate(std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0);
    }
    const float half = 0.5f;
    if (value >= 0.0f) {
        const float shifted = value + half;
        return Saturate(std::floor(shifted));
    }
    const float shifted = value - half;
    return Saturate(std::ceil(shifted));
}

std::int64_t RoundDouble(double value) { return Saturate(std::nearbyint(value)); }

std::int64_t AddSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands share a sign, so the sign of b tells which end was
    // passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t SubtractSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // A difference overflows only when the signs differ, so a negative b means the top was passed.
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int32_t CeilToInt32(float value) {
    const double up = std::ceil(static_cast<double>(value));
    if (std::isnan(up)) return 0;
    if (up >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (up <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(up);
}

float PowSingle(float base, float exponent) {
    // The double result carries far more precision than a float needs, so its
    // rounding to single precision is the correctly rounded float power.
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}
