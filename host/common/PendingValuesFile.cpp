#include "host/common/PendingValuesFile.h"

#include "host/common/AtomicDataFiles.h"

#include <fcntl.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <optional>

namespace {
constexpr std::uint32_t kMagic = 0x504B5242;  // "BRKP"
constexpr std::size_t kSlotSize = 2048;
constexpr std::size_t kSlotCount = 2;
constexpr std::size_t kFileSize = kSlotSize * kSlotCount;
// magic, payload size, sequence, serial, value count
constexpr std::size_t kHeaderSize = 4 + 4 + 8 + 4 + 4;
constexpr std::size_t kChecksumSize = 8;
constexpr std::size_t kLargestPayload = kSlotSize - kHeaderSize - kChecksumSize;
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// Finds a write cut short, not tampering: the store's values are scrambled and checked by the game itself.
std::uint64_t Checksum(const char* data, std::size_t size) {
    std::uint64_t hash = kFnvOffset;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= kFnvPrime;
    }
    return hash;
}

template <typename T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

template <typename T>
bool Take(const char*& at, const char* end, T& value) {
    if (static_cast<std::size_t>(end - at) < sizeof(T)) return false;
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return true;
}

bool TakeText(const char*& at, const char* end, std::string& text) {
    std::uint32_t size = 0;
    if (!Take(at, end, size) || static_cast<std::size_t>(end - at) < size) return false;
    text.assign(at, size);
    at += size;
    return true;
}

struct Slot {
    std::uint64_t sequence = 0;
    std::int32_t serial = 0;
    std::uint32_t count = 0;
    std::string payload;
};

std::optional<Slot> ReadSlot(const char* start) {
    const char* at = start;
    const char* end = start + kSlotSize;
    std::uint32_t magic = 0;
    std::uint32_t payloadSize = 0;
    Slot slot;
    if (!Take(at, end, magic) || magic != kMagic || !Take(at, end, payloadSize) || payloadSize > kLargestPayload ||
        !Take(at, end, slot.sequence) || !Take(at, end, slot.serial) || !Take(at, end, slot.count)) {
        return std::nullopt;
    }
    const char* payloadEnd = at + payloadSize;
    std::uint64_t checksum = 0;
    const char* checksumAt = payloadEnd;
    if (!Take(checksumAt, end, checksum) || checksum != Checksum(start, kHeaderSize + payloadSize)) {
        return std::nullopt;
    }
    slot.payload.assign(at, payloadSize);
    return slot;
}

// A mapped page the kernel cannot read or give room to (an I/O error, a full disk that needed room, a file shortened
// beneath the map) is a bus error at the access; the guarded copies below turn it into a failed copy.
// Volatile: a store the copy itself never reads must still happen before it.
thread_local sigjmp_buf* volatile guardedCopy = nullptr;
struct sigaction busErrorBefore {};

void OnBusError(int, siginfo_t*, void*) {
    if (guardedCopy != nullptr) siglongjmp(*guardedCopy, 1);
    // Not a copy of ours: what handled it before, at the same access again.
    ::sigaction(SIGBUS, &busErrorBefore, nullptr);
}

bool GuardBusErrors() {
    static const bool guarded = [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &busErrorBefore) == 0;
    }();
    return guarded;
}

bool GuardedCopy(char* to, const char* from, std::size_t size) {
    if (!GuardBusErrors()) return false;
    sigjmp_buf jump;
    if (sigsetjmp(jump, 1) != 0) {
        guardedCopy = nullptr;
        return false;
    }
    guardedCopy = &jump;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from, size);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    guardedCopy = nullptr;
    return true;
}

std::optional<Slot> LatestSlot(const char* map) {
    std::array<char, kFileSize> bytes{};
    if (!GuardedCopy(bytes.data(), map, bytes.size())) return std::nullopt;
    std::optional<Slot> latest;
    for (std::size_t index = 0; index < kSlotCount; ++index) {
        std::optional<Slot> slot = ReadSlot(bytes.data() + index * kSlotSize);
        if (slot && (!latest || slot->sequence > latest->sequence)) latest = std::move(slot);
    }
    return latest;
}

// Written out whole now, so that a later write through the map rarely needs room on a disk that has filled since.
bool FillToSize(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    if (static_cast<std::size_t>(info.st_size) == kFileSize) return true;
    const std::array<char, kFileSize> zeros{};
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, zeros.data(), zeros.size(), 0) == static_cast<ssize_t>(kFileSize);
}
}

std::unique_ptr<PendingValuesFile> PendingValuesFile::Open(const std::string& path) {
    const int fd = OpenPrivateFile(path, O_RDWR);
    if (fd < 0) return nullptr;
    void* map = MAP_FAILED;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && FillToSize(fd)) {
        map = ::mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (map == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<PendingValuesFile> file(new PendingValuesFile(fd, static_cast<char*>(map)));
    if (std::optional<Slot> latest = LatestSlot(file->map_)) file->sequence_ = latest->sequence;
    return file;
}

PendingValuesFile::~PendingValuesFile() {
    ::munmap(map_, kFileSize);
    ::close(fd_);
}

bool PendingValuesFile::ClearOnDisk() {
    const std::array<char, kFileSize> zeros{};
    if (!GuardedCopy(map_, zeros.data(), zeros.size()) || ::msync(map_, kFileSize, MS_SYNC) != 0) return false;
    sequence_ = 0;
    return true;
}

PendingValuesFile::Values PendingValuesFile::Read(std::int32_t serial) const {
    std::optional<Slot> latest = LatestSlot(map_);
    if (!latest || latest->serial != serial) return {};
    Values values;
    const char* at = latest->payload.data();
    const char* end = at + latest->payload.size();
    for (std::uint32_t i = 0; i < latest->count; ++i) {
        std::string key;
        std::string value;
        if (!TakeText(at, end, key) || !TakeText(at, end, value)) return {};
        values[std::move(key)] = std::move(value);
    }
    return values;
}

bool PendingValuesFile::Write(std::int32_t serial, const Values& values) {
    std::string payload;
    for (const auto& [key, value] : values) {
        Put(payload, static_cast<std::uint32_t>(key.size()));
        payload += key;
        Put(payload, static_cast<std::uint32_t>(value.size()));
        payload += value;
    }
    if (payload.size() > kLargestPayload) return false;
    const std::uint64_t sequence = sequence_ + 1;
    std::string slot;
    slot.reserve(kHeaderSize + payload.size() + kChecksumSize);
    Put(slot, kMagic);
    Put(slot, static_cast<std::uint32_t>(payload.size()));
    Put(slot, sequence);
    Put(slot, serial);
    Put(slot, static_cast<std::uint32_t>(values.size()));
    slot += payload;
    Put(slot, Checksum(slot.data(), slot.size()));
    // A store to a mapped page: no system call, and the page cache holds it when the process dies.
    if (!GuardedCopy(map_ + (sequence % kSlotCount) * kSlotSize, slot.data(), slot.size())) return false;
    sequence_ = sequence;
    return true;
}
