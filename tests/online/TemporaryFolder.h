/*
 * Creates a uniquely named directory with mkdtemp that lives as long as the object; Path stays
 * empty when the creation fails.
 */
#pragma once
// A new folder under the system's temporary folder, removed with its contents.
#include <filesystem>
#include <string>

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brackwyn-online-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        // The overload with an error code reports a failed removal without throwing from the
        // destructor.
        std::error_code code;
        if (!path_.empty()) std::filesystem::remove_all(path_, code);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Sub(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
