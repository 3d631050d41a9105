#pragma once
// Whole-file access to the application data directory by file name
// ("Inventory.dat"). Called on the main thread. Contract: Write replaces the
// file atomically and durably before it returns (false when it could not);
// Read gives nothing for a missing or unreadable file.
#include <optional>
#include <string>

class DataFiles {
public:
    virtual ~DataFiles() = default;
    virtual bool Exists(const std::string& name) const = 0;
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    virtual bool Write(const std::string& name, const std::string& content) = 0;
    virtual void Delete(const std::string& name) = 0;
    // Keeps a damaged file for the player to recover instead of overwriting it.
    virtual void MoveAside(const std::string& name, const std::string& newName) = 0;
};
