#pragma once
// Files of the data directory. A write goes to a temporary file in the same
// folder, is synced, renamed over the old file, and the folder is synced, so a
// power cut leaves either the old or the new content, never an empty file.
#include <string>

#include "platform/DataFiles.h"

class AtomicDataFiles : public DataFiles {
public:
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    explicit AtomicDataFiles(std::string directory) : directory_(std::move(directory)) {}
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    bool Write(const std::string& name, const std::string& content) override;
    void Delete(const std::string& name) override;
    void MoveAside(const std::string& name, const std::string& newName) override;
    const std::string& Directory() const { return directory_; }

private:
    std::string PathOf(const std::string& name) const { return directory_ + "/" + name; }
    std::string directory_;
};

// Creates the folder and its parents; false when that is impossible.
bool EnsureDirectory(const std::string& path, std::string& error);
