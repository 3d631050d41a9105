/*
 * Replays a finished battle from its record, hit by hit, while other screen updates are held back.
 * Begin ends any earlier replay and takes the hold, Play sets the screen up and starts a per-frame
 * step, and Step shows the hits whose time has come. The natural end, the skip button and leaving
 * the screen all lead to Finish, which shows the final state and releases the hold. The fight is
 * already decided, so nothing here changes its result.
 */
#include "combat/BattlePlayback.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/PhraseFormat.h"
#include "ui/MenuController.h"

namespace {
constexpr const char* kHealthPattern = "{0}/{1}";
constexpr const char* kHitPattern = "-{0}";

// Hits alternate in the record, and the player owns the even indexes, starting with 0.
bool PlayerStrikes(std::size_t turn) { return turn % 2 == 0; }
}

BattlePlayback::BattlePlayback(const Scene& scene, MenuController& menuController, PlayerMessages& messages,
                               Scheduler& scheduler, PhraseTable& phrases, SoundEffects& sounds)
    : s_(scene),
      menuController_(menuController),
      messages_(messages),
      scheduler_(scheduler),
      phrases_(phrases),
      sounds_(sounds) {
    s_.skipBtn.SetShown(false);
    s_.skipBtn.AddListener([this] { Finish(); });
}

// Each hit gets `kHitSeconds`, plus one share for the pause at the end, until the limit squeezes a
// long battle into a fixed time.
double BattlePlayback::Duration(std::size_t count, bool autoFight) {
    const double limit = autoFight ? kAutoFightSeconds : kLongestSeconds;
    return std::min(limit, kHitSeconds * static_cast<double>(count + 1));
}

// With 3 hits the duration splits into 4 shares, so the hits land at 1/4, 2/4 and 3/4 of it.
double BattlePlayback::HitTime(std::size_t index, std::size_t count, bool autoFight) {
    // One share more than hits: the last hit lands a moment before the summary.
    return Duration(count, autoFight) * static_cast<double>(index + 1) / static_cast<double>(count + 1);
}

void BattlePlayback::Begin() {
    // Finish comes first because it releases the hold; in the other order the new hold would be
    // dropped at once.
    Finish();
    menuController_.Presentation().Hold();
}

// Expects Begin to have run, as `step_` is overwritten here and an earlier task could then no
// longer be cancelled. The record is copied, so later frames do not depend on the caller's.
void BattlePlayback::Play(const FightController::BattleRecord& record, const Monster& opponent, bool autoFight) {
    record_ = record;
    autoFight_ = autoFight;
    startTime_ = scheduler_.Time();
    shown_ = 0;
    outcomePending_ = true;
    s_.playerName.SetText(FormatPhrase(phrases_.Text("PLAYBACK_YOU"), {std::int64_t{record.playerLevel}}));
    s_.monsterName.SetText(
        FormatPhrase(phrases_.Text("VERSUS_LEVEL"), {phrases_.MonsterName(opponent.name), std::int64_t{opponent.level}}));
    s_.progress.SetRange(0, static_cast<float>(record.hits.size()));
    s_.summary.SetShown(false);
    // The auto-fight's log would only flicker; its overlay covers the screen's taps too.
    s_.battleLog.SetShown(autoFight);
    // A new level's toast says more than the reward, which the summary shows as well.
    if (record.result == FightController::kWin && !autoFight && record.levelReached == record.playerLevel) {
        messages_.ShowToast(FormatPhrase(phrases_.Text("TOAST_REWARD"), {GameManager::ChangeNumber(record.experience),
                                                                         GameManager::ChangeNumber(record.gold)}));
    }
    // Draws both sides at their starting health. A battle without hits then goes straight to
    // Finish, which still plays the outcome because `outcomePending_` is already set.
    ShowUpTo(0);
    if (record.hits.empty()) return Finish();
    s_.skipBtn.SetShown(!autoFight);
    step_ = scheduler_.EveryFrame([this] { Step(); });
}

void BattlePlayback::Step() {
    // Leaving the fight screen ends the replay, so the next screen's bars are not held back.
    if (menuController_.CurrentMenu() != &s_.fightScreen) return Finish();
    // The replay's clock starts once the screen has slid in, so no hit plays off screen.
    if (s_.fightScreen.AnchoredPosition() != Vec2{}) {
        // Moving the start time on each frame keeps the elapsed time at zero until the slide ends.
        startTime_ = scheduler_.Time();
        return;
    }
    const double elapsed = scheduler_.Time() - startTime_;
    const std::size_t count = record_.hits.size();
    // A slow frame can make several hits due. If 3 hits last 2 seconds, they fall at 0.5, 1 and
    // 1.5, so a frame at 1.1 with none shown yet brings two, with a single sound.
    std::size_t due = shown_;
    while (due < count && HitTime(due, count, autoFight_) <= elapsed) ++due;
    if (due != shown_) {
        ShowUpTo(due);
        sounds_.Play(SoundEffect::Hit);
    }
    if (elapsed >= Duration(count, autoFight_)) Finish();
}

// Recounts health from the start of the battle, so it can jump ahead by any number of hits up to
// the record's size. With player 100, monster 80 and hits 30, 20, showing both leaves 80 and 50.
void BattlePlayback::ShowUpTo(std::size_t shown) {
    std::int64_t player = record_.playerHealth;
    std::int64_t monster = record_.monsterHealth;
    std::string playerHit;
    std::string monsterHit;
    for (std::size_t turn = 0; turn < shown; ++turn) {
        const std::int64_t hit = record_.hits[turn];
        // Only hits not shown before get a text; if one side takes several at once, the last one
        // stands. `shown_` is therefore updated after the loop.
        const bool fresh = turn >= shown_;
        if (PlayerStrikes(turn)) {
            monster -= hit;
            if (fresh) monsterHit = FormatPhrase(kHitPattern, {GameManager::ChangeNumber(hit)});
        } else {
            player -= hit;
            if (fresh) playerHit = FormatPhrase(kHitPattern, {GameManager::ChangeNumber(hit)});
        }
    }
    shown_ = shown;
    s_.playerHit.SetText(playerHit);
    s_.monsterHit.SetText(monsterHit);
    ShowHealth(s_.playerBar, s_.playerHealth, player, record_.playerMaxHealth);
    ShowHealth(s_.monsterBar, s_.monsterHealth, monster, record_.monsterHealth);
    s_.progress.SetValue(static_cast<float>(shown));
}

void BattlePlayback::ShowHealth(Slider& bar, Label& label, std::int64_t health, std::int64_t maxHealth) {
    // A final blow may exceed the health left, so the display stops at zero. Health above the
    // maximum fills the bar while the label keeps the real number, and a maximum of zero gives an
    // empty bar.
    const std::int64_t left = std::max<std::int64_t>(health, 0);
    const float share = maxHealth > 0 ? static_cast<float>(left) / static_cast<float>(maxHealth) : 0.0f;
    bar.SetValue(std::clamp(share, 0.0f, 1.0f));
    label.SetText(FormatPhrase(kHealthPattern, {GameManager::ChangeNumber(left), GameManager::ChangeNumber(maxHealth)}));
}

// Can be called repeatedly, also with no replay running: the last hits are drawn only if a step
// was active, and `outcomePending_` lets the outcome sound play once per replay. At the natural
// end this redraw has no fresh hits, so it clears the hit texts.
void BattlePlayback::Finish() {
    scheduler_.Cancel(step_);
    const bool wasPlaying = step_ != kNoTask;
    step_ = kNoTask;
    if (wasPlaying) ShowUpTo(record_.hits.size());
    s_.skipBtn.SetShown(false);
    s_.summary.SetShown(true);
    s_.battleLog.SetShown(true);
    if (outcomePending_) FightController::PlayOutcome(sounds_, record_.result);
    outcomePending_ = false;
    // Released last, once the replay has drawn its final state, so that held updates do not come
    // before it.
    menuController_.Presentation().Release();
}
