/*
 * Takes an exclusive flock on a file in the data folder and ties it to the lifetime of the
 * returned object. The file itself stays behind, since the lock and not the file's presence marks
 * the folder as in use.
 */
#include "host/common/DataDirLock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/common/AtomicDataFiles.h"

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::string& directory, std::string& error) {
    const std::string path = directory + "/" + kLockFile;
    const int fd = OpenPrivateFile(path);
    if (fd < 0) {
        error = "cannot lock the data folder " + directory + ": " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // process to finish.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK ? "another Brackwyn game is already running on the data folder " + directory
                                      : "cannot lock the data folder " + directory + ": " + std::strerror(reason);
        return nullptr;
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() { ::close(fd_); }
