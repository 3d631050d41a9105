#pragma once
// The preference store's values set for the next sync, kept where a killed
// process cannot lose them at the cost of a copy into memory each time: a
// file beside the store, mapped, outside its transactions. Each write fills
// the older of two slots with all the values and a checksum, so a write cut
// short leaves the other slot whole. The values belong to one state of the store, its
// serial: the commit that takes them in moves the store to the next serial,
// and from then on the file's values are out of date and read as none.
// One process at a time holds the file. It is not synced: a power loss costs
// what waited, the same as the log's last unsynced commits. A page the kernel
// cannot write (a full disk, an I/O error) fails the write, not the game.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class PendingValuesFile {
public:
    using Values = std::unordered_map<std::string, std::string>;

    // Nothing when the file cannot be opened, written out to its size (a full disk), mapped or it is held by
    // another process: the caller then commits such values at once.
    static std::unique_ptr<PendingValuesFile> Open(const std::string& path);
    ~PendingValuesFile();
    PendingValuesFile(const PendingValuesFile&) = delete;
    PendingValuesFile& operator=(const PendingValuesFile&) = delete;

    // The values last written for this serial; none when they were written for another.
    Values Read(std::int32_t serial) const;
    // False when they do not fit or the page could not be written: the slot before counts.
    bool Write(std::int32_t serial, const Values& values);
    // Whether no slot holds values, of any serial: the game's writes count from 1.
    bool Empty() const { return sequence_ == 0; }
    // No slot left, on the disk too: a store that lost commits in a power loss uses their serials again, and an
    // old slot must not match one of them. The count of writes starts again.
    bool ClearOnDisk();

private:
    PendingValuesFile(int fd, char* map) : fd_(fd), map_(map) {}

    int fd_ = -1;
    char* map_ = nullptr;
    std::uint64_t sequence_ = 0;
};
