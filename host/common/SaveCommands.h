#pragma once
// The command line's export and import of the save: they run without a
// window, say what went wrong on the error stream and return the exit status.
#include <optional>
#include <ostream>
#include <string>

struct SaveCommandFolders {
    std::string dataDir;
    std::string contentDir;
};

// A save file anywhere the player chooses: read whole (nothing for a missing,
// unreadable, irregular or oversized file), written atomically.
std::optional<std::string> ReadSaveFile(const std::string& file);
bool WriteSaveFile(const std::string& file, const std::string& text);

int ExportSaveCommand(const SaveCommandFolders& folders, const std::string& file, std::ostream& out, std::ostream& err);
int ImportSaveCommand(const SaveCommandFolders& folders, const std::string& file, std::ostream& out, std::ostream& err);
