/*
 * Turns data file names into paths inside one folder and does the reading, replacing and deleting
 * there with plain POSIX calls. Write, Delete and Read first pass the name through PathOf, so a
 * refused name never reaches the disk. Failed system calls travel as errno: OpenPrivateFile and
 * WriteAll leave it set, Fail turns it into the SaveProblem kept in problem_, and a completed
 * Write clears that again. The free functions are the shared base for other code that needs
 * private files or a writable folder.
 */
#include "host/common/AtomicDataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/common/DamagedFiles.h"

namespace {
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;
// The temporary lies beside its target because rename can replace a file in one step only within a
// single file system.
constexpr const char* kTemporarySuffix = ".tmp";
constexpr mode_t kPermissionBits = 0777;
constexpr std::size_t kReadChunkBytes = 64 * 1024;

// A single write call may take only part of the buffer, so the loop continues from what was
// accepted. On failure errno is left for the caller to report.
bool WriteAll(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The bound is tested after each chunk, so an oversized file is given up early instead of filling
// memory. Exactly kMaxFileBytes still passes, one byte more fails.
bool ReadAll(int fd, std::string& content) {
    char buffer[kReadChunkBytes];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > AtomicDataFiles::kMaxFileBytes) return false;
    }
}

// Asks the open descriptor rather than the path, so the answer is about the very file that will be
// read.
bool IsRegular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}
}

// Failure stays silent because the file operation before it has already happened and its result
// should stand.
void SyncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A used-up quota counts as a full disk, since freeing space helps in both cases.
SaveProblem SaveProblemOfErrno(int error) {
    switch (error) {
        case 0: return SaveProblem::None;
        case ENOSPC:
        case EDQUOT: return SaveProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveProblem::ReadOnly;
        default: return SaveProblem::WriteFailed;
    }
}

int OpenPrivateFile(const std::string& path, int extraFlags) {
    // Without O_RDWR the access becomes write-only, even for the default flags of 0. The access
    // bits are then masked out of extraFlags so that they cannot mix with this choice.
    const int access = (extraFlags & O_ACCMODE) == O_RDWR ? O_RDWR : O_WRONLY;
    const int fd = ::open(path.c_str(), access | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (extraFlags & ~O_ACCMODE),
                          kPrivateFile);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after the close, which could change errno itself.
        errno = EINVAL;
        return -1;
    }
    // A file an older version created readable by others becomes private too.
    if ((info.st_mode & kPermissionBits) != kPrivateFile) ::fchmod(fd, kPrivateFile);
    // Opened without waiting; writes to a regular file block as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool EnsureDirectory(const std::string& path, std::string& error) {
    std::error_code code;
    // Asked before the creation, because only a folder made here gets its mode changed; one that
    // was there keeps the permissions its owner chose.
    const bool existed = std::filesystem::is_directory(path, code);
    std::filesystem::create_directories(path, code);
    if (code || !std::filesystem::is_directory(path, code)) {
        error = "cannot create the folder " + path + (code ? ": " + code.message() : "");
        return false;
    }
    if (!existed) ::chmod(path.c_str(), kPrivateFolder);
    // Creating a real file is the test, since permission bits alone don't reveal a read-only mount
    // or a full disk.
    const std::string probe = path + "/.write-test";
    // Whatever is at the probe's name (a link, a pipe) is removed, never followed.
    ::unlink(probe.c_str());
    int fd = OpenPrivateFile(probe, O_EXCL);
    if (fd < 0) {
        error = "cannot write in the folder " + path + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::optional<std::string> AtomicDataFiles::PathOf(const std::string& name) const {
    // Without a slash, and with the two dot names refused, the joined path can only name an entry
    // directly in the folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return std::nullopt;
    return directory_ + "/" + name;
}

// Returns false so that callers can end with it. An errno of 0 becomes WriteFailed, or a failure
// would be recorded as no problem.
bool AtomicDataFiles::Fail(int error) {
    problem_ = SaveProblemOfErrno(error);
    if (problem_ == SaveProblem::None) problem_ = SaveProblem::WriteFailed;
    return false;
}

bool AtomicDataFiles::Exists(const std::string& name) const {
    const auto path = PathOf(name);
    struct stat info {};
    // lstat looks at a link itself, so a link counts as missing here just as Read refuses to open
    // it.
    return path && ::lstat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> AtomicDataFiles::Read(const std::string& name) const {
    const auto path = PathOf(name);
    if (!path) return std::nullopt;
    const int fd = ::open(path->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    const bool read = IsRegular(fd) && ReadAll(fd, content);
    ::close(fd);
    if (!read) return std::nullopt;
    return content;
}

bool AtomicDataFiles::Write(const std::string& name, const std::string& content) {
    const auto target = PathOf(name);
    if (!target) return Fail(EINVAL);
    const std::string temporary = *target + kTemporarySuffix;
    // A temporary a killed run left (or anything else at its name) goes; the new one is ours alone.
    ::unlink(temporary.c_str());
    const int fd = OpenPrivateFile(temporary, O_EXCL);
    if (fd < 0) return Fail(errno);
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Kept now because close and unlink may overwrite errno before the failure is reported.
    const int error = errno;
    ::close(fd);
    // The rename runs only after a complete, synced write. Until it succeeds the old file is
    // untouched, so each failure path just removes the temporary.
    if (!ok || ::rename(temporary.c_str(), target->c_str()) != 0) {
        const int failure = ok ? errno : error;
        ::unlink(temporary.c_str());
        return Fail(failure);
    }
    SyncDirectory(directory_);
    problem_ = SaveProblem::None;
    return true;
}

bool AtomicDataFiles::Delete(const std::string& name) {
    const auto path = PathOf(name);
    if (!path) return false;
    // A file that is already gone counts as deleted.
    if (::unlink(path->c_str()) != 0 && errno != ENOENT) return Fail(errno);
    SyncDirectory(directory_);
    return true;
}

std::optional<std::string> AtomicDataFiles::SetAside(const std::string& name) {
    const auto path = PathOf(name);
    if (!path) return std::nullopt;
    // The leading colons reach the free function, which this method's own name would otherwise
    // hide.
    auto aside = ::SetAside(*path);
    SyncDirectory(directory_);
    return aside;
}
