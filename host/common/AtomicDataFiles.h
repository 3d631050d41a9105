#pragma once
// Files of the data directory. A write goes to a fresh temporary file in the
// same folder (created exclusively, never through a link), is synced, renamed
// over the old file, and the folder is synced, so a power cut leaves either
// the old or the new content, never an empty file. Nothing here follows a
// link or waits on a pipe: only regular files are read. Files are private to
// the user (0600), a folder created here too (0700).
#include <string>

#include "platform/DataFiles.h"

class AtomicDataFiles : public DataFiles {
public:
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    explicit AtomicDataFiles(std::string directory) : directory_(std::move(directory)) {}
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    [[nodiscard]] bool Write(const std::string& name, const std::string& content) override;
    bool Delete(const std::string& name) override;
    std::optional<std::string> SetAside(const std::string& name) override;
    SaveProblem LastProblem() const override { return problem_; }
    const std::string& Directory() const { return directory_; }

private:
    // Nothing for a name that would leave the folder.
    std::optional<std::string> PathOf(const std::string& name) const;
    bool Fail(int error);
    std::string directory_;
    SaveProblem problem_ = SaveProblem::None;
};

// Creates the folder and its parents (the last one private); false when that is impossible.
bool EnsureDirectory(const std::string& path, std::string& error);
// Opens or creates a regular file private to the user for writing (and reading, given
// O_RDWR), never through a link and never waiting on a pipe; -1 (errno set) otherwise.
int OpenPrivateFile(const std::string& path, int extraFlags = 0);
SaveProblem SaveProblemOfErrno(int error);
// Makes the folder's entries (a file created or renamed in it) survive a power loss.
void SyncDirectory(const std::string& directory);
