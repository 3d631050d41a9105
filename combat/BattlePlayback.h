#pragma once
// Replays a finished battle on the fight screen, hit by hit from the battle's
// own record: both health bars move, each hit shows its damage with its sound,
// and only at the end do the summary and what waited (bars, popups, toasts,
// the outcome's sound) appear. A tap
// skips to the end; the replay runs a frame step only while it plays.
#include <cstdint>

#include "combat/FightController.h"
#include "core/PlayerMessages.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"
#include "platform/Scheduler.h"
#include "platform/SoundEffects.h"

class MenuController;

class BattlePlayback {
public:
    // A short battle shows each hit this long; a long one shares the cap.
    static constexpr double kHitSeconds = 0.25;
    static constexpr double kLongestSeconds = 1.5;
    // Inside the auto-fight's half-second steps, so the cycle keeps its pace and the end stays in view.
    static constexpr double kAutoFightSeconds = 0.4;

    struct Scene {
        Control& fightScreen;
        Slider& playerBar;
        Slider& monsterBar;
        Label& playerName;
        Label& monsterName;
        Label& playerHealth;
        Label& monsterHealth;
        Label& playerHit;
        Label& monsterHit;
        // Hits shown so far, out of all: the window starts a floating number on each step.
        Slider& progress;
        Button& skipBtn;
        Control& summary;
        // Its last lines would tell the outcome before the bars do.
        Control& battleLog;
    };

    BattlePlayback(const Scene& scene, MenuController& menuController, PlayerMessages& messages, Scheduler& scheduler,
                   PhraseTable& phrases, SoundEffects& sounds);

    // Before the battle changes anything the player could see.
    void Begin();
    void Play(const FightController::BattleRecord& record, const Monster& opponent, bool autoFight);
    // Straight to the end state.
    void Finish();
    bool IsPlaying() const { return step_ != kNoTask; }
    // When hit `index` of `count` shows, in seconds from the start.
    static double HitTime(std::size_t index, std::size_t count, bool autoFight);
    static double Duration(std::size_t count, bool autoFight);

private:
    void Step();
    void ShowUpTo(std::size_t shown);
    void ShowHealth(Slider& bar, Label& label, std::int64_t health, std::int64_t maxHealth);

    Scene s_;
    MenuController& menuController_;
    PlayerMessages& messages_;
    Scheduler& scheduler_;
    PhraseTable& phrases_;
    SoundEffects& sounds_;
    FightController::BattleRecord record_;
    bool autoFight_ = false;
    double startTime_ = 0;
    std::size_t shown_ = 0;
    TaskHandle step_ = kNoTask;
    // The win's or loss's effect waits for the end like the summary.
    bool outcomePending_ = false;
};
