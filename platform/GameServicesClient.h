#pragma once
// Client of the game-services platform: sign-in, leaderboards, achievements
// and saved games. Called on the main thread; every request completes exactly
// once, later, on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class SignInStatus { Success, Canceled, Failed };
enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class SignInMode { PromptOnce, PromptAlways };
enum class SavedGameDataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictStrategy { UseLongestPlaytime, UseMostRecentlySaved };

struct GameServicesConfig {
    bool savedGames = true;
    bool serverAuthCode = true;
    bool forceRefresh = false;
    bool debugLog = false;
};

struct SavedGameHandle {
    std::string name;
    std::int64_t version = 0;
};

// What a commit changes in the slot's metadata; an empty update leaves it as it was.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<std::int64_t> playedTimeMillis;
};

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;
    virtual void Initialize(const GameServicesConfig& config) = 0;
    virtual void Authenticate(SignInMode mode, std::function<void(SignInStatus)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's account name; empty when signed out or when the service names none.
    virtual std::string SignedInAccount() const { return {}; }
    virtual void SignOut() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void OpenSavedGame(const std::string& name, SavedGameDataSource source, ConflictStrategy strategy,
                               std::function<void(SavedGameStatus, SavedGameHandle)> done) = 0;
    virtual void ReadSavedGame(const SavedGameHandle& handle,
                               std::function<void(SavedGameStatus, std::optional<std::vector<std::uint8_t>>)> done) = 0;
    virtual void CommitSavedGame(const SavedGameHandle& handle, const SavedGameMetadataUpdate& update,
                                 const std::vector<std::uint8_t>& data,
                                 std::function<void(SavedGameStatus, SavedGameHandle)> done) = 0;
};

const char* SavedGameStatusName(SavedGameStatus status);
