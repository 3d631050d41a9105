/*
 * Returns a reader that keeps its own copy of the folder name and yields a file's exact bytes, or
 * nothing when it cannot be opened.
 */
#include "host/common/ContentDirectory.h"

#include <fstream>
#include <sstream>

ContentReader ContentDirectoryReader(const std::string& directory) {
    return [directory](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(directory + "/" + path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}
