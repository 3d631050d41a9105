#pragma once
// The local save's copies: the backups and their screen, export and import,
// and the backups taken before every change that replaces the save.
#include "online/BackupsMenu.h"
#include "online/LocalBackups.h"
#include "online/LocalSave.h"
#include "online/SaveTransfer.h"
#include "platform/Scheduler.h"

class Scene;

struct SavesScene {
    // Once an hour the game checks whether today already has its backup.
    static constexpr double kDailyCheckPeriod = 3600.0;

    explicit SavesScene(Scene& scene);
    ~SavesScene();
    // After the game started: the day's backup and its hourly check.
    void Start();
    // Import of an exported text, with the message for the player.
    std::string Import(const std::string& text);
    // The game's components take up a save that replaced the old one under them.
    void TakeUpNewSave();

    LocalSave localSave;
    LocalBackups backups;
    SaveTransfer transfer;
    BackupsMenu backupsMenu;

private:
    void ShowAccount();
    void TakeUpLanguage();

    Scene& scene_;
    TaskHandle dailyCheck_ = kNoTask;
};
