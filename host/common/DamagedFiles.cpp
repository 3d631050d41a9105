/*
 * Moves a damaged file out of the way under a dated name and then limits how many such copies
 * stay. SetAside picks an unused name, renames the main file first, and touches companions only
 * once that worked, so a failed move leaves the whole set in place. Pruning comes last and
 * therefore counts the new copy too.
 */
#include "host/common/DamagedFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {
constexpr const char* kDamagedMark = ".damaged-";
// The "-002" a later copy in the same second gets.
constexpr std::size_t kCounterLength = 4;

// "20261223-214501"; a later copy in the same second gets "-002" and up, so names sort by age.
std::string FreeName(const std::string& path) {
    // Local time makes the name match the clock the player sees.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + kDamagedMark + stamp;
    const std::string baseName = std::filesystem::path(base).filename().string();
    // Numbers go up from the highest one there, so a copy removed as too old never gives its name again.
    int highest = 0;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), code)) {
        const std::string name = entry.path().filename().string();
        // The plain name counts as number 1, so the next copy in that second gets "-002".
        if (name == baseName) highest = std::max(highest, 1);
        if (name.size() == baseName.size() + kCounterLength && name.rfind(baseName + "-", 0) == 0) {
            // A suffix of the same length that is not a number reads as 0 and leaves the highest
            // number alone.
            highest = std::max(highest, std::atoi(name.c_str() + baseName.size() + 1));
        }
    }
    if (highest == 0) return base;
    char counter[16];
    std::snprintf(counter, sizeof counter, "-%03d", highest + 1);
    return base + counter;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Companions are left out of the count, or one copy with two companions would use up three of the
// kept places. They are removed together with the copy they belong to.
void PruneOldCopies(const std::filesystem::path& path, const std::vector<std::string>& companions) {
    const std::string prefix = path.filename().string() + kDamagedMark;
    std::vector<std::filesystem::path> copies;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), code)) {
        const std::string name = entry.path().filename().string();
        const bool companion = std::any_of(companions.begin(), companions.end(),
                                           [&](const std::string& suffix) { return EndsWith(name, suffix); });
        if (name.rfind(prefix, 0) == 0 && !companion) copies.push_back(entry.path());
    }
    if (copies.size() <= kKeptDamagedCopies) return;
    // The stamps sort by time.
    std::sort(copies.begin(), copies.end());
    // With seven copies and five kept, only indexes 0 and 1 are removed, the two oldest after the
    // sort.
    for (std::size_t i = 0; i + kKeptDamagedCopies < copies.size(); ++i) {
        std::filesystem::remove(copies[i], code);
        for (const std::string& suffix : companions) std::filesystem::remove(copies[i].string() + suffix, code);
    }
}
}

std::optional<std::string> SetAside(const std::string& path, const std::vector<std::string>& movedSuffixes,
                                    const std::vector<std::string>& deletedSuffixes) {
    const std::string aside = FreeName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    // The results are ignored because a companion need not exist.
    for (const std::string& suffix : movedSuffixes) std::rename((path + suffix).c_str(), (aside + suffix).c_str());
    for (const std::string& suffix : deletedSuffixes) std::remove((path + suffix).c_str());
    PruneOldCopies(std::filesystem::path(path), movedSuffixes);
    return std::filesystem::path(aside).filename().string();
}
