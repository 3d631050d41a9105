#pragma once
// A game-services client for a machine without the service: every sign-in
// fails and every saved-game request reports an internal error, each a short
// moment later on the main thread, as a real client would.
#include "platform/GameServicesClient.h"
#include "platform/Scheduler.h"

class UnavailableGameServices : public GameServicesClient {
public:
    static constexpr double kReplyDelay = 0.2;

    explicit UnavailableGameServices(Scheduler& scheduler) : scheduler_(scheduler) {}
    void Initialize(const GameServicesConfig&) override {}
    void Authenticate(SignInMode, std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return false; }
    void SignOut() override {}
    void ReportScore(std::int64_t, const std::string&) override {}
    void ReportProgress(const std::string&, double) override {}
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void OpenSavedGame(const std::string& name, SavedGameDataSource, ConflictStrategy,
                       std::function<void(SavedGameStatus, SavedGameHandle)> done) override;
    void ReadSavedGame(const SavedGameHandle&,
                       std::function<void(SavedGameStatus, std::optional<std::vector<std::uint8_t>>)> done) override;
    void CommitSavedGame(const SavedGameHandle& handle, const SavedGameMetadataUpdate&,
                         const std::vector<std::uint8_t>&,
                         std::function<void(SavedGameStatus, SavedGameHandle)> done) override;

private:
    Scheduler& scheduler_;
};
