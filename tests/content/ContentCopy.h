#pragma once
// A copy of the project's content folder in a temporary folder, removed with
// the copy, with helpers to damage it one file at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "host/headless/HeadlessHost.h"
#include "platform/Json.h"

class ContentCopy {
public:
    ContentCopy() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brackwyn-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        dir_ = pattern;
        std::filesystem::copy(HeadlessHost::ContentDir(), dir_, std::filesystem::copy_options::recursive);
    }
    ~ContentCopy() {
        std::error_code code;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, code);
    }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::string& Dir() const { return dir_; }
    std::filesystem::path PathOf(const std::string& file) const { return std::filesystem::path(dir_) / file; }

    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(PathOf(file), std::ios::binary | std::ios::trunc) << text;
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(PathOf(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Remove(const std::string& file) const { std::filesystem::remove(PathOf(file)); }
    // Parses the file, lets the edit change it, writes it back.
    void Edit(const std::string& file, const std::function<void(Json&)>& edit) const {
        auto json = ParseJson(Read(file));
        ASSERT_TRUE(json) << file;
        edit(*json);
        Write(file, json->dump(1));
    }

private:
    std::string dir_;
};
