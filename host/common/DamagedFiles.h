#pragma once
// The one way a damaged file is kept for the player: renamed to
// NAME.damaged-<time> beside it, never overwritten by a later one; only the
// newest few copies of each file are kept.
#include <optional>
#include <string>
#include <vector>

inline constexpr std::size_t kKeptDamagedCopies = 5;

// Renames the file and each companion (PATH + suffix) along with it, deletes
// the companions that are only derived from it, and removes the oldest copies
// beyond the bound. The copy's file name, or nothing when it could not be moved.
std::optional<std::string> SetAside(const std::string& path, const std::vector<std::string>& movedSuffixes = {},
                                    const std::vector<std::string>& deletedSuffixes = {});
