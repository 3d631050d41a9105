#pragma once
// The backups screen: each backup's date, level and gold, newest first, and
// its restore after the player confirms in the dialog popup.
#include <array>
#include <functional>

#include "online/LocalBackups.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"

class PlayerMessages;

class BackupsMenu {
public:
    struct Row {
        Control* panel = nullptr;
        Label* dateText = nullptr;
        Label* detailsText = nullptr;
        Button* restoreBtn = nullptr;
    };
    struct Scene {
        std::array<Row, LocalBackups::kKept> rows;
        Label* emptyText = nullptr;
    };

    BackupsMenu(const Scene& scene, LocalBackups& backups, PlayerMessages& messages, PhraseTable& phrases,
                std::function<void()> afterRestore);
    // Each time the screen opens.
    void OnShown();

private:
    void AskToRestore(std::size_t row);
    void Restore(int slot);

    Scene s_;
    LocalBackups& backups_;
    PlayerMessages& messages_;
    PhraseTable& phrases_;
    std::function<void()> afterRestore_;
    std::vector<LocalBackups::Entry> shown_;
};
