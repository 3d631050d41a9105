/*
 * Replaces platform interfaces with versions a test steers and inspects through public members: it
 * sets statuses or queues values beforehand and reads the recorded lists afterwards. The music
 * player and the game services hold the Scheduler by reference, so it must outlive them, and
 * tracks end and replies arrive as its time runs. The clock is separate and has to be advanced
 * alongside it. The recorders do not clear their lists themselves, so a reused object still shows
 * earlier entries.
 */
#pragma once
// Deterministic stand-ins for the host services: a clock that moves only when
// told, random draws that can be scripted, and recorders for analytics, music,
// links and game-services requests.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/common/StdRandom.h"
#include "platform/AnalyticsClient.h"
#include "platform/AppServices.h"
#include "platform/Clock.h"
#include "platform/GameServicesClient.h"
#include "platform/MusicPlayer.h"
#include "platform/Scheduler.h"
#include "platform/SoundEffects.h"

class ScriptedClock : public Clock {
public:
    explicit ScriptedClock(LocalDateTime start) : now_(start) {}
    LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime time) { now_ = time; }
    // Relative to the current value, unlike Set, so repeated calls add up.
    void Advance(double seconds) { now_ = AddSeconds(now_, seconds); }

private:
    LocalDateTime now_;
};

// Scripted values come out first, in order; after them a seeded generator answers.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::uint32_t seed = 1) : fallback_(seed) {}
    // Appends behind values still waiting: queuing 1, 2 and then 3 makes Range return 1, 2, 3.
    // Floats have a queue of their own, so scripted ints and floats do not disturb each other's
    // order.
    void QueueInts(std::initializer_list<std::int32_t> values) { ints_.insert(ints_.end(), values); }
    void QueueFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    // Lets a test check that as many ints were drawn as were queued; 0 means none is left over.
    std::size_t PendingInts() const { return ints_.size(); }

private:
    std::deque<std::int32_t> ints_;
    std::deque<float> floats_;
    StdRandom fallback_;
};

// A copy of one logged event. Int and Text look a parameter up by name and by type, giving nullopt
// when none matches both.
struct RecordedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    std::optional<std::int64_t> Int(const std::string& parameter) const;
    std::optional<std::string> Text(const std::string& parameter) const;
};

class RecordingAnalytics : public AnalyticsClient {
public:
    // Answers inside the call itself, without the scheduler, so the caller must be ready for done
    // to run before this returns.
    void CheckReadiness(std::function<void(AnalyticsReadiness)> done) override { done(readiness); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void WriteLogLine(const std::string& line) override { logLines.push_back(line); }
    std::vector<RecordedEvent> Named(const std::string& name) const;

    AnalyticsReadiness readiness = AnalyticsReadiness::Available;
    std::vector<RecordedEvent> events;
    std::vector<std::string> logLines;
};

// Tracks have a fixed length in virtual time so the playlist can be followed.
class HeadlessMusicPlayer : public MusicPlayer {
public:
    static constexpr double kTrackSeconds = 90.0;

    explicit HeadlessMusicPlayer(Scheduler& scheduler) : scheduler_(scheduler) {}
    void SetTrack(const std::string& trackName) override { track_ = trackName; }
    void Play() override;
    // The comparison is strict: a track started at 0 still plays at 89.9 s and has ended at
    // exactly 90.
    bool IsPlaying() const override { return playing_ && scheduler_.Time() < endsAt_; }
    void SetMasterVolume(float volume) override { volume_ = volume; }
    float MasterVolume() const override { return volume_; }
    // Moves the end to the present, which makes IsPlaying false though playing_ stays set, just as
    // when a track runs out.
    void StopNow() { endsAt_ = scheduler_.Time(); }

    std::vector<std::string> played;

private:
    Scheduler& scheduler_;
    std::string track_;
    bool playing_ = false;
    double endsAt_ = 0;
    float volume_ = 1.0f;
};

// Records every effect that would be heard: nothing while the volume is 0.
class RecordingSoundEffects : public SoundEffects {
public:
    void Play(SoundEffect effect) override {
        if (volume_ > 0.0f) played.push_back(effect);
    }
    void SetVolume(float volume) override { volume_ = volume; }
    float Volume() const override { return volume_; }

    std::vector<SoundEffect> played;

private:
    float volume_ = 1.0f;
};

// Keeps the last value of each setting and a list of the links, and passes nothing on to the
// system. Quit only sets a flag, so the process runs on.
class RecordingAppServices : public AppServices {
public:
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quitRequested = true; }

    bool screenAwake = false;
    int frameRate = 0;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
};

// A game-services client whose answers tests set; replies arrive after a
// short delay on the scheduler, as the real service's do.
class ScriptedGameServices : public GameServicesClient {
public:
    static constexpr double kReplyDelay = 0.1;

    explicit ScriptedGameServices(Scheduler& scheduler) : scheduler_(scheduler) {}
    void Initialize(const GameServicesConfig& config) override { ++initializeCount, lastConfig = config; }
    void Authenticate(SignInMode mode, std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return signedIn; }
    std::string SignedInAccount() const override { return signedIn ? account : std::string{}; }
    void SignOut() override { signedIn = false; }
    void ReportScore(std::int64_t score, const std::string& leaderboardId) override {
        scores.push_back({leaderboardId, score});
    }
    void ReportProgress(const std::string& achievementId, double percent) override {
        progress.push_back({achievementId, percent});
    }
    void ShowAchievementsUI() override { ++achievementsShown; }
    void ShowLeaderboardUI() override { ++leaderboardsShown; }
    void OpenSavedGame(const std::string& name, SavedGameDataSource source, ConflictStrategy strategy,
                       std::function<void(SavedGameStatus, SavedGameHandle)> done) override;
    void ReadSavedGame(const SavedGameHandle& handle,
                       std::function<void(SavedGameStatus, std::optional<std::vector<std::uint8_t>>)> done) override;
    void CommitSavedGame(const SavedGameHandle& handle, const SavedGameMetadataUpdate& update,
                         const std::vector<std::uint8_t>& data,
                         std::function<void(SavedGameStatus, SavedGameHandle)> done) override;

    // Sign-in fails unless a test changes this, while saved-game requests succeed by default.
    SignInStatus nextSignIn = SignInStatus::Failed;
    SavedGameStatus openStatus = SavedGameStatus::Success;
    SavedGameStatus readStatus = SavedGameStatus::Success;
    SavedGameStatus commitStatus = SavedGameStatus::Success;
    // The single saved slot, shared by all names and handles. A successful commit replaces it; a
    // test can fill it beforehand to act as an existing save.
    std::optional<std::vector<std::uint8_t>> slotData;
    // Can be set directly to begin a test signed in, without going through Authenticate.
    bool signedIn = false;
    std::string account = "Player One";
    int initializeCount = 0;
    int achievementsShown = 0;
    int leaderboardsShown = 0;
    // Filled when the request is made, before the delayed reply, so it holds attempts that fail as
    // well.
    std::vector<SignInMode> signInModes;
    std::vector<SavedGameMetadataUpdate> commitUpdates;
    GameServicesConfig lastConfig;
    std::vector<std::pair<std::string, std::int64_t>> scores;
    std::vector<std::pair<std::string, double>> progress;

private:
    Scheduler& scheduler_;
};
