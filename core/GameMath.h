#pragma once
// The game's rounding rules. Single precision: a value with a fraction of
// exactly one half goes to the even neighbour; any other value x becomes
// floor(x + 0.5) (ceil(x - 0.5) below zero) with the addition in single
// precision, so odd values between 2^23 and 2^24 come out one further out.
// Double precision is the plain nearest-even rounding.
#include <cstdint>

std::int64_t RoundSingle(float value);
std::int64_t RoundDouble(double value);
// Sums and differences of stored values, which a damaged store can put
// anywhere in the int64 range; they stop at the ends instead of wrapping.
std::int64_t AddSaturated(std::int64_t a, std::int64_t b);
std::int64_t SubtractSaturated(std::int64_t a, std::int64_t b);
// Smallest integer not below value, saturated to the int32 range.
std::int32_t CeilToInt32(float value);
// Correctly rounded single-precision power for the experience table.
float PowSingle(float base, float exponent);
