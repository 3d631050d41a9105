#pragma once
// A store and data files in front of the host's real ones that stop reaching
// the disk after a given number of durable steps (commits, syncs, file writes,
// deletes), as a process killed at that moment would: the game runs on, but
// nothing after the crash point is kept. Made to fail instead, the steps after
// the point report the failure, as a full disk does.
#include <cstdint>
#include <limits>
#include <optional>

#include "host/headless/HeadlessHost.h"

class FreezingDisk {
public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    // True when the next durable step still reaches the disk.
    bool Step() { return steps_++ < crashAt_; }
    void CrashAfter(std::int64_t moreSteps) { crashAt_ = moreSteps == kNever ? kNever : steps_ + moreSteps; }
    // After this many more steps (none: at once).
    void FailFromNowOn(SaveProblem problem, std::int64_t afterSteps = 0) {
        crashAt_ = steps_ + afterSteps;
        failure = problem;
    }
    void Thaw() {
        crashAt_ = kNever;
        failure = SaveProblem::None;
    }
    std::int64_t Steps() const { return steps_; }
    // None: steps after the point seem to succeed.
    SaveProblem failure = SaveProblem::None;

private:
    std::int64_t steps_ = 0;
    std::int64_t crashAt_ = kNever;
};

class FreezingStore : public PreferenceStore {
public:
    FreezingStore(HeadlessHost& host, FreezingDisk& disk) : host_(host), disk_(disk) {}
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return host_.store->GetString(key, fallback);
    }
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override {
        return host_.store->GetInt(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (batch_ || Step()) Real().SetString(key, value);
    }
    void SetInt(const std::string& key, std::int32_t value) override {
        if (batch_ || Step()) Real().SetInt(key, value);
    }
    void DeleteAll() override {
        if (batch_ || Step()) Real().DeleteAll();
    }
    void Sync() override {
        if (Step()) Real().Sync();
    }
    SaveProblem Problem() const override {
        return problem_ != SaveProblem::None ? problem_ : host_.store->Problem();
    }

protected:
    void BeginBatch() override {
        if (depth_++ == 0) batch_.emplace(Real());
    }
    void EndBatch() override {
        if (--depth_ > 0) return;
        if (abandoned_ || !Step()) batch_->Abandon();
        abandoned_ = false;
        batch_.reset();
    }
    void AbandonBatch() override { abandoned_ = true; }

private:
    bool Step() {
        const bool reaches = disk_.Step();
        problem_ = reaches ? SaveProblem::None : disk_.failure;
        return reaches;
    }
    SqlitePreferenceStore& Real() { return *host_.store; }
    SaveProblem problem_ = SaveProblem::None;
    HeadlessHost& host_;
    FreezingDisk& disk_;
    int depth_ = 0;
    bool abandoned_ = false;
    std::optional<PreferenceBatch> batch_;
};

class FreezingFiles : public DataFiles {
public:
    FreezingFiles(HeadlessHost& host, FreezingDisk& disk) : host_(host), disk_(disk) {}
    bool Exists(const std::string& name) const override { return host_.files->Exists(name); }
    std::optional<std::string> Read(const std::string& name) const override { return host_.files->Read(name); }
    bool Write(const std::string& name, const std::string& content) override {
        if (!disk_.Step()) return disk_.failure == SaveProblem::None;
        return host_.files->Write(name, content);
    }
    bool Delete(const std::string& name) override {
        if (!disk_.Step()) return disk_.failure == SaveProblem::None;
        return host_.files->Delete(name);
    }
    SaveProblem LastProblem() const override {
        return disk_.failure != SaveProblem::None ? disk_.failure : host_.files->LastProblem();
    }
    std::optional<std::string> SetAside(const std::string& name) override {
        if (!disk_.Step()) return std::nullopt;
        return host_.files->SetAside(name);
    }

private:
    HeadlessHost& host_;
    FreezingDisk& disk_;
};
