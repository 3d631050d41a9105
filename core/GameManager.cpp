/*
 * Runs the game's session: start-up, timers, music, energy, the daily reward, save warnings and
 * the short number format. Create must come before Start, because it stores the neighbours that
 * the later steps call through. From then on the energy clock drives RecoverEnergy, which ends in
 * RefreshStats; that copies the player's stats into this object's fields, pushes them to the bars
 * and checks for failing saves. Pausing and quitting stamp the time, and Start and resuming turn
 * the time since that stamp into energy.
 */
#include "core/GameManager.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/ExperienceController.h"
#include "core/GameMath.h"
#include "core/PlayerMessages.h"
#include "core/StatsController.h"
#include "platform/PhraseFormat.h"

namespace {
constexpr const char* kLastTime = "LastTime";
constexpr const char* kLastDay = "LastDay";
constexpr const char* kLastDayStreak = "LastDayStreak";
constexpr std::int32_t kDailyGoldPerLevel = 100000;
constexpr double kSecondsPerDay = 86400.0;

// The divisor is a hundredth of the threshold, so dividing by it gives the amount in hundredths of
// the unit.
struct CompactStep {
    std::int64_t threshold;
    std::int64_t divisor;
    const char* suffix;
};
// Largest first, since ChangeNumber stops at the first threshold the amount reaches.
constexpr std::array<CompactStep, 5> kCompactSteps = {{
    {1'000'000'000'000'000, 10'000'000'000'000, "P"},
    {1'000'000'000'000, 10'000'000'000, "T"},
    {1'000'000'000, 10'000'000, "G"},
    {1'000'000, 10'000, "M"},
    {1'000, 10, "K"},
}};
}

GameManager::GameManager(const Platform& platform, std::vector<std::string> audioClips)
    : p_(platform), prefs_(platform.store), audioClips_(std::move(audioClips)) {}

// The scheduled callbacks hold a pointer to this object, so they must not run once it is gone.
GameManager::~GameManager() {
    p_.scheduler.Cancel(frameStep_);
    p_.scheduler.Cancel(energyClock_);
    p_.scheduler.Cancel(storeSync_);
}

void GameManager::Create(const Neighbours& neighbours) {
    n_ = neighbours;
    // PlayMusic wraps its index at this length, so it is set before the first track.
    audioClipsLength = static_cast<std::int32_t>(audioClips_.size());
    PlayMusic();
    // Back requests come from input; the music's end is noticed by the next frame the timers bring.
    frameStep_ = p_.scheduler.EveryFrame([this] { Update(); }, FrameNeed::AfterInput);
}

void GameManager::Start() {
    p_.app.KeepScreenAwake(true);
    p_.app.SetTargetFrameRate(kTargetFrameRate);
    // Set before OfflineRegeneration, which multiplies by it, and before the energy clock, which
    // divides by it.
    energyReg = kEnergyPerSecond;
    OfflineRegeneration();
    if (n_.loadInventories) n_.loadInventories();
    storeSync_ = p_.scheduler.Repeat(kStoreSyncSeconds, kStoreSyncSeconds, [this] { p_.store.Sync(); });
    RecoverEnergy();
    // Each tick adds one point, so 1 / energyReg seconds between ticks gives energyReg points a
    // second, the same rate OfflineRegeneration uses.
    energyClock_ = p_.scheduler.Repeat(kEnergyClockFirstTick, 1.0 / energyReg, [this] { RecoverEnergy(); });
    // Until the terms are accepted, each start shows the popup and fills the energy.
    if (!n_.statsController->CheckTOS()) {
        n_.messages->ShowTOSPopup();
        n_.statsController->SetEnergy(n_.statsController->maxEnergy);
    }
    if (n_.initSound) n_.initSound();
    p_.analytics.CheckReadiness([this](AnalyticsReadiness readiness) {
        if (readiness == AnalyticsReadiness::Available) {
            analyticsReady = true;
            p_.analytics.WriteLogLine(kAnalyticsLoadedLine);
            p_.analytics.LogEvent(AnalyticsNames::kLoginEvent, {});
        } else {
            p_.analytics.WriteLogLine(kAnalyticsFailedLine + std::string(ReadinessName(readiness)));
        }
    });
    SignInGoogleGames(true);
    p_.scheduler.After(kDailyRewardDelay, [this] { CheckDayRewards(); });
    TellAboutSetAsideFiles();
}

void GameManager::TellAboutSetAsideFiles() {
    std::vector<std::string> names = n_.setAsideFiles ? n_.setAsideFiles() : std::vector<std::string>{};
    if (auto store = p_.store.DamagedCopy()) names.insert(names.begin(), *store);
    if (names.empty()) return;
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    n_.messages->ShowInfoPopup(FormatPhrase(p_.phrases.Text("DATA_SET_ASIDE"), {list}));
}

// Runs at each RefreshStats, so warnedOfProblem_ limits it to one popup until both the journal and
// the store report no problem. The journal's problem takes precedence, and a change from one kind
// of problem to another is not announced again.
void GameManager::WarnWhenSavesFail() {
    SaveProblem problem = n_.journal != nullptr ? n_.journal->Problem() : SaveProblem::None;
    if (problem == SaveProblem::None) problem = p_.store.Problem();
    if (problem == SaveProblem::None) {
        warnedOfProblem_ = false;
        return;
    }
    if (warnedOfProblem_) return;
    warnedOfProblem_ = true;
    const char* key = problem == SaveProblem::DiskFull   ? "SAVE_FAILED_DISK_FULL"
                      : problem == SaveProblem::ReadOnly ? "SAVE_FAILED_READ_ONLY"
                                                         : "SAVE_FAILED";
    n_.messages->ShowInfoPopup(p_.phrases.Text(key));
}

void GameManager::RecoverEnergy() {
    // Compares the values cached by the last RefreshStats; refreshing even at full energy keeps
    // the bars and the save check going.
    if (currentEnergy < maxEnergy) n_.statsController->RefillEnergy(1);
    RefreshStats();
}

void GameManager::RefreshStats() {
    StatsController& stats = *n_.statsController;
    currentLevel = stats.GetLevel();
    currentHp = stats.GetHp();
    currentEnergy = stats.GetEnergy();
    currentGold = stats.GetGold();
    maxHp = stats.GetMaxHp();
    maxEnergy = stats.maxEnergy;
    const std::int64_t towards = n_.experienceController->GetExperienceTowardsLevel();
    const std::int64_t next = n_.experienceController->GetNextLevelExperience();
    n_.messages->UpdateBars(currentLevel, towards, next, currentHp, maxHp, currentEnergy, maxEnergy, energyReg,
                            currentGold);
    WarnWhenSavesFail();
}

void GameManager::OfflineRegeneration() {
    const LocalDateTime now = p_.clock.Now();
    // A missing or unreadable stamp counts as "just now": nothing is granted.
    const LocalDateTime last = prefs_.ReadDateTime(kLastTime).value_or(p_.clock.Now());
    const std::int64_t elapsed = RoundDouble(SecondsBetween(last, now));
    // Also covers a clock set back, which makes the elapsed time negative.
    if (elapsed < 1) return;
    // Capped before the narrowing cast, so an absence of many days grants one full maxEnergy at
    // most.
    const std::int64_t energy = std::min<std::int64_t>(elapsed * energyReg, n_.statsController->maxEnergy);
    n_.statsController->AddEnergy(static_cast<std::int32_t>(energy));
}

void GameManager::PlayMusic() {
    if (audioClips_.empty()) return;
    p_.music.SetTrack(audioClips_[static_cast<std::size_t>(currentAudioId)]);
    currentAudioId += 1;
    // With three clips the index runs 0, 1, 2, 0.
    if (currentAudioId == audioClipsLength) currentAudioId = 0;
    p_.music.Play();
}

void GameManager::Update() {
    if (p_.backKey.WasPressedThisFrame()) BackPressed(false);
    if (p_.swipeManager.IsSwipingRight()) BackPressed(true);
    if (!p_.music.IsPlaying()) PlayMusic();
}

void GameManager::AcceptTOS() {
    n_.statsController->AcceptTOS(true);
    n_.messages->HideTOSPopup();
}

void GameManager::ResetAll() {
    // A hook that returns false stops the reset before anything is deleted; with no hook set the
    // reset goes ahead.
    if (beforeReset_ && !beforeReset_()) {
        n_.messages->ShowInfoPopup(p_.phrases.Text("SAVE_BACKUP_FAILED"));
        return;
    }
    p_.store.DeleteAll();
    (void)p_.files.Delete(kBackpackFile);
    (void)p_.files.Delete(kEquippedFile);
}

void GameManager::ExitGame() { p_.app.Quit(); }

void GameManager::OnApplicationPause() {
    // The stamp goes first, so that the sync includes it.
    WriteLastTime();
    p_.store.Sync();
}

void GameManager::OnApplicationResume() { OfflineRegeneration(); }

void GameManager::OnApplicationQuit() {
    WriteLastTime();
    p_.store.Sync();
}

void GameManager::WriteLastTime() { prefs_.WriteText(kLastTime, FormatDateTime(p_.clock.Now())); }

void GameManager::CheckDayRewards() {
    // The day, the streak and the reward are stored together: a kill between them could lose the reward.
    const PreferenceBatch oneCommit(p_.store);
    const LocalDateTime now = p_.clock.Now();
    const std::int32_t streak = prefs_.ReadInt32(kLastDayStreak, 0);
    // An unreadable day is recorded anew as today, like a first run.
    std::optional<LocalDateTime> stored = prefs_.ReadDateTime(kLastDay);
    if (!stored) prefs_.WriteText(kLastDay, FormatDay(now));
    const LocalDateTime last = stored.value_or(p_.clock.Now());
    // Whole days since the stored day: 36 hours give 1 and 50 hours give 2. Rounding down keeps a
    // time before the stored day negative instead of letting it count as 0.
    const auto days = static_cast<std::int64_t>(std::floor(SecondsBetween(last, now) / kSecondsPerDay));
    if (days == 0) return;
    if (days == 1) {
        RewardDay(streak);
        return;
    }
    // A gap of two days or more, or a clock moved back, ends the streak without a reward.
    prefs_.WriteText(kLastDay, FormatDay(now));
    prefs_.WriteInt32(kLastDayStreak, 0);
}

void GameManager::RewardDay(std::int32_t streak) {
    // A damaged store may hold the largest streak: it stays there rather than overflow.
    if (streak < std::numeric_limits<std::int32_t>::max()) streak += 1;
    prefs_.WriteText(kLastDay, FormatDay(p_.clock.Now()));
    prefs_.WriteInt32(kLastDayStreak, streak);
    // Level and requirement are read before the experience is given, as that may raise the level
    // and so change both rewards.
    const std::int32_t level = n_.statsController->GetLevel();
    const std::int64_t next = n_.experienceController->GetNextLevelExperience();
    const std::int64_t experience = RoundSingle(static_cast<float>(next / 2));
    // Level 10 earns 1,000,000 gold. The level is widened first, so the product is not limited to
    // 32 bits.
    const std::int64_t gold = static_cast<std::int64_t>(level) * kDailyGoldPerLevel;
    n_.experienceController->GiveExperiencePoints(experience);
    n_.statsController->AddGold(gold);
    p_.sounds.Play(SoundEffect::Coins);
    n_.messages->ShowInfoPopup(
        FormatPhrase(p_.phrases.Text("DAILY_REWARD"), {static_cast<std::int64_t>(streak), gold, experience}));
}

void GameManager::SignInGoogleGames(bool silent) {
    if (n_.signIn) n_.signIn(silent);
}

void GameManager::BackPressed(bool swipe) {
    if (n_.backPressed) n_.backPressed(swipe);
}

// Cuts to two decimals instead of rounding: 1,234,567 / 10,000 is 123, which becomes "1.23M", and
// 999,999 stays "999.99K". Negative amounts reach no threshold and are written in full, which is
// why ChangeNumberSigned passes a magnitude.
std::string GameManager::ChangeNumber(std::int64_t amount) {
    for (const CompactStep& step : kCompactSteps) {
        if (amount < step.threshold) continue;
        const std::int64_t q = amount / step.divisor;
        const std::int64_t whole = q / 100;
        const std::int64_t cents = q % 100;
        std::string text = std::to_string(whole);
        if (cents != 0) {
            text += '.';
            // 1,050 has 5 hundredths and gives "1.05K"; 1,500 has 50 and drops the trailing zero
            // to give "1.5K".
            text += static_cast<char>('0' + cents / 10);
            if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
        }
        return text + step.suffix;
    }
    return std::to_string(amount);
}

std::string GameManager::ChangeNumberSigned(std::int64_t amount) {
    // Zero counts as positive and gives "+0".
    if (amount >= 0) return "+" + ChangeNumber(amount);
    // The most negative amount has no positive twin; one less is cut the same way.
    const std::int64_t magnitude = amount == std::numeric_limits<std::int64_t>::min()
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : -amount;
    return "-" + ChangeNumber(magnitude);
}
