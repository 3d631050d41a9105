#include "host/common/AtomicDataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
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

void SyncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}

bool EnsureDirectory(const std::string& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (code || !std::filesystem::is_directory(path, code)) {
        error = "cannot create the folder " + path + (code ? ": " + code.message() : "");
        return false;
    }
    const std::string probe = path + "/.write-test";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        error = "cannot write in the folder " + path + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool AtomicDataFiles::Exists(const std::string& name) const {
    std::error_code code;
    return std::filesystem::is_regular_file(PathOf(name), code);
}

std::optional<std::string> AtomicDataFiles::Read(const std::string& name) const {
    std::error_code code;
    const auto size = std::filesystem::file_size(PathOf(name), code);
    if (code || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool AtomicDataFiles::Write(const std::string& name, const std::string& content) {
    const std::string target = PathOf(name);
    const std::string temporary = target + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(directory_);
    return true;
}

void AtomicDataFiles::Delete(const std::string& name) {
    ::unlink(PathOf(name).c_str());
    SyncDirectory(directory_);
}

void AtomicDataFiles::MoveAside(const std::string& name, const std::string& newName) {
    ::rename(PathOf(name).c_str(), PathOf(newName).c_str());
    SyncDirectory(directory_);
}
