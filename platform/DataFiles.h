#pragma once
// Whole-file access to the application data directory by file name
// ("Inventory.dat"). Called on the main thread. Contract: Write replaces the
// file atomically and durably before it returns (false, with the old file
// kept and LastProblem() saying why, when it could not); Read gives nothing
// for a missing, unreadable or non-regular file. Nothing follows a link.
#include <optional>
#include <string>

#include "platform/SaveProblem.h"

class DataFiles {
public:
    virtual ~DataFiles() = default;
    virtual bool Exists(const std::string& name) const = 0;
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    [[nodiscard]] virtual bool Write(const std::string& name, const std::string& content) = 0;
    // False when the file is still there afterwards.
    virtual bool Delete(const std::string& name) = 0;
    // Keeps a damaged file for the player under a name of its own that no later
    // damage overwrites; the name it was given, or nothing when it stayed.
    virtual std::optional<std::string> SetAside(const std::string& name) = 0;
    virtual SaveProblem LastProblem() const { return SaveProblem::WriteFailed; }
};
