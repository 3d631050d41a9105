#pragma once
// Why the last durable write could not be made; None once one succeeds again.
#include <cstdint>

enum class SaveProblem : std::int32_t { None, DiskFull, ReadOnly, WriteFailed };
