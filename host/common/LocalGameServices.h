#pragma once
// Our own game-services service for machines without the platform: accounts,
// saved-game slots, leaderboards and achievements in one SQLite file in the
// services folder. Each data folder is one device (its id is kept there), so
// two data folders on one services folder are two devices of one player.
// Requests complete once, a short moment later, on the main thread through
// the scheduler; the host draws the service's own prompt and screens.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFiles.h"
#include "platform/GameServicesClient.h"
#include "platform/Scheduler.h"
#include "scene/GameContent.h"

struct sqlite3;

// The leaderboards and achievements the game's entry defines, with their titles.
struct ServicesCatalogue {
    struct Entry {
        std::string id;
        std::string title;
    };
    std::vector<Entry> leaderboards;
    std::vector<Entry> achievements;
};
// From the "services" identifiers of the content configuration, in their order.
ServicesCatalogue LoadServicesCatalogue(const ContentReader& read);

struct AchievementView {
    std::string title;
    double percent = 0;
    bool unlocked = false;
};

struct LeaderboardView {
    struct Row {
        std::string account;
        std::int64_t best = 0;
    };
    std::string title;
    std::vector<Row> rows;  // best first
};

// Drawn by the host over the game.
class LocalServicesScreens {
public:
    virtual ~LocalServicesScreens() = default;
    virtual void ShowSignInPrompt() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

enum class SavedGameRequest { Open, Read, Commit };

class LocalGameServices : public GameServicesClient {
public:
    static constexpr double kReplyDelay = 0.1;
    static constexpr const char* kDatabaseFile = "services.sqlite3";
    static constexpr const char* kDeviceFile = "ServicesDevice.id";
    static constexpr std::size_t kMaxSlotNameLength = 100;
    static constexpr std::size_t kMaxSlotBytes = 3 * 1024 * 1024;
    static constexpr std::size_t kMaxAccountNameLength = 40;  // characters
    static constexpr double kFullProgress = 100.0;

    // Nothing when the services file cannot be opened; error says why.
    static std::unique_ptr<LocalGameServices> Open(const std::string& servicesDir, DataFiles& deviceFiles,
                                                   Scheduler& scheduler, ServicesCatalogue catalogue,
                                                   std::string& error);
    ~LocalGameServices() override;

    void Initialize(const GameServicesConfig& config) override { config_ = config; }
    void Authenticate(SignInMode mode, std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return account_.has_value(); }
    void SignOut() override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
    void ReportProgress(const std::string& achievementId, double percent) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void OpenSavedGame(const std::string& name, SavedGameDataSource source, ConflictStrategy strategy,
                       std::function<void(SavedGameStatus, SavedGameHandle)> done) override;
    void ReadSavedGame(const SavedGameHandle& handle,
                       std::function<void(SavedGameStatus, std::optional<std::vector<std::uint8_t>>)> done) override;
    void CommitSavedGame(const SavedGameHandle& handle, const SavedGameMetadataUpdate& update,
                         const std::vector<std::uint8_t>& data,
                         std::function<void(SavedGameStatus, SavedGameHandle)> done) override;

    void SetScreens(LocalServicesScreens* screens) { screens_ = screens; }
    bool IsSignInPromptOpen() const { return !pendingSignIns_.empty(); }
    // The player's answer to the sign-in prompt: an account name, or nothing for cancel.
    void AnswerSignInPrompt(const std::optional<std::string>& accountName);
    std::string SignedInAccount() const override;
    std::vector<std::string> AccountNames() const;
    // Every achievement of the catalogue with the signed-in account's progress.
    std::vector<AchievementView> Achievements() const;
    // Every leaderboard of the catalogue with each local account's best.
    std::vector<LeaderboardView> Leaderboards() const;
    // Until cleared, every request of that kind completes with this status.
    void InjectFault(SavedGameRequest request, std::optional<SavedGameStatus> status);
    void InjectSignInFailure(std::optional<SignInStatus> status) { signInFault_ = status; }
    const GameServicesConfig& LastConfig() const { return config_; }

private:
    struct Statements;
    struct SlotRow {
        std::int64_t version = 0;
        std::optional<std::vector<std::uint8_t>> data;
    };

    LocalGameServices(sqlite3* db, Scheduler& scheduler, std::string deviceId, ServicesCatalogue catalogue);
    std::optional<SavedGameStatus> Refusal(SavedGameRequest request, const std::string& slotName) const;
    SavedGameHandle OpenSlot(const std::string& name, ConflictStrategy strategy);
    std::optional<SlotRow> HeadOf(const std::string& name);
    std::int64_t CommitSlot(const SavedGameHandle& handle, const SlotRow& head, const SavedGameMetadataUpdate& update,
                            const std::vector<std::uint8_t>& data);
    std::optional<std::int64_t> RememberedAccount();
    std::int64_t AccountNamed(const std::string& name);
    void BindDevice(std::optional<std::int64_t> account);
    void CompleteSignIns(SignInStatus status);

    sqlite3* db_;
    std::unique_ptr<Statements> sql_;
    Scheduler& scheduler_;
    std::string deviceId_;
    ServicesCatalogue catalogue_;
    GameServicesConfig config_;
    LocalServicesScreens* screens_ = nullptr;
    std::optional<std::int64_t> account_;
    std::vector<std::function<void(SignInStatus)>> pendingSignIns_;
    std::map<SavedGameRequest, SavedGameStatus> faults_;
    std::optional<SignInStatus> signInFault_;
};
