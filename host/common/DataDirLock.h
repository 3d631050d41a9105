#pragma once
// One game process per data folder: the store caches values as the file's only
// writer, so a second process would lose updates. The lock is an flock on a
// file in the folder, held until the object goes (the kernel drops it when the
// process dies, so a killed game never leaves the folder locked).
#include <memory>
#include <string>

class DataDirLock {
public:
    static constexpr const char* kLockFile = ".lock";
    // Nothing, with the reason in error, when another process holds the folder.
    static std::unique_ptr<DataDirLock> Acquire(const std::string& directory, std::string& error);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_;
};
