#pragma once
// The copies a folder holds of a file set aside as damaged (NAME.damaged-<time>).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> SetAsideCopies(const std::string& dir, const std::string& name) {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(name + ".damaged-") && !file.ends_with("-wal")) copies.push_back(file);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// The content of the one copy there is, or "<none>" / "<several>".
inline std::string OnlySetAsideCopy(const std::string& dir, const std::string& name) {
    const auto copies = SetAsideCopies(dir, name);
    if (copies.size() != 1) return copies.empty() ? "<none>" : "<several>";
    std::ifstream in(std::filesystem::path(dir) / copies[0], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
