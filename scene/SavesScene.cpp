/*
 * Connects the local save, its backups, export and import to the screens and to the operations
 * that overwrite the save. A reset and a cloud restore call back here for a backup first, while an
 * import and the backups menu lead to TakeUpNewSave, which makes the running components read the
 * replaced values. The constructor registers with scene.online, so the online part has to be built
 * before this one.
 */
#include "scene/SavesScene.h"

#include "core/EncryptorDecryptor.h"
#include "platform/PhraseFormat.h"
#include "scene/Scene.h"

namespace {
BackupsMenu::Scene BackupsControls(const ControlTree& controls) {
    BackupsMenu::Scene s;
    // The row count comes from the menu's own structure, and the tree needs controls for each row:
    // row 2 uses BackupsGUI/row2, BackupsGUI/row2/dateText and so on.
    for (std::size_t row = 0; row < s.rows.size(); ++row) {
        const std::string path = "BackupsGUI/row" + std::to_string(row);
        s.rows[row] = {&controls.At(path), &controls.As<Label>(path + "/dateText"),
                       &controls.As<Label>(path + "/detailsText"), &controls.As<Button>(path + "/restoreBtn")};
    }
    s.emptyText = &controls.As<Label>("BackupsGUI/emptyText");
    return s;
}
}

// scene_ is declared after backupsMenu and is therefore bound later, so the callback given to the
// menu must not run during construction.
SavesScene::SavesScene(Scene& scene)
    : localSave(scene.host.store, scene.host.files, scene.saveJournal, scene.phrases.LanguageNames()),
      backups(localSave, scene.host.files, scene.host.clock),
      transfer(localSave, backups, scene.host.clock),
      backupsMenu(BackupsControls(scene.controls), backups, scene.menuController, scene.phrases,
                  [this] { TakeUpNewSave(); }),
      scene_(scene) {
    scene.menuController.OnShown(scene.controls.At("BackupsGUI"), [this] { backupsMenu.OnShown(); });
    scene.controls.As<Button>("SettingsGUI/backupsBtn").AddListener([&scene] {
        scene.menuController.GoToMenu("backups");
    });
    scene.menuController.OnPlayGamesRefreshed([this] { ShowAccount(); });
    scene.phrases.OnLanguageChanged([this] { ShowAccount(); });
    scene.gameManager.BeforeReset([this] { return backups.Take(LocalBackups::kBeforeReset); });
    scene.online->cloudSave.BeforeRestore([this] { return backups.Take(LocalBackups::kBeforeCloudRestore); });
    // Items loads these lists from encrypted text, so the archive's lists are written as JSON and
    // encrypted before they are handed over.
    localSave.PlaceListsWith([&scene](const SaveArchive& archive) {
        scene.items.LoadInventoryFromString(EncryptorDecryptor::Encrypt(InventoryToJson(archive.backpack)));
        scene.items.LoadEquippedInventoryFromString(EncryptorDecryptor::Encrypt(InventoryToJson(archive.equipped)));
    });
}

// The hourly check captures this object and must not outlive it. Without a call to Start the
// handle is still kNoTask.
SavesScene::~SavesScene() { scene_.host.scheduler.Cancel(dailyCheck_); }

// A save without a language keeps the one in use, as after a reset.
void SavesScene::TakeUpLanguage() {
    const std::string stored = scene_.host.store.GetString(PhraseTable::kLanguageKey, "");
    if (!stored.empty() && stored != scene_.phrases.CurrentLanguage()) scene_.phrases.SetLanguage(stored);
}

// Meant to run once: a second call would overwrite the handle, and the destructor could then
// cancel only the newer task.
void SavesScene::Start() {
    backups.TakeDailyIfDue();
    dailyCheck_ = scene_.host.scheduler.Repeat(kDailyCheckPeriod, kDailyCheckPeriod, [this] { backups.TakeDailyIfDue(); });
    ShowAccount();
}

std::string SavesScene::Import(const std::string& text) {
    const LocalBackups::Change change = transfer.Import(text);
    // The save is taken up before the message is built, so an import that brings another language
    // is reported in that language.
    if (change.Touched()) TakeUpNewSave();
    return DescribeChange(scene_.phrases, change, "SAVE_IMPORTED");
}

void SavesScene::TakeUpNewSave() {
    Scene& s = scene_;
    // The language goes first, so that the texts refreshed below are already written in it. The
    // toggle is set after statsController.Start(), in the same order as Scene::Start.
    TakeUpLanguage();
    s.settingsController.InitSound();
    s.displaySettings.Apply();
    s.statsController.Start();
    s.controls.As<Toggle>("SettingsGUI/healTypeToggle").SetIsOnWithoutNotify(s.statsController.GetHealType());
    s.gameManager.RefreshStats();
    s.infoController.UpdateInformation();
}

void SavesScene::ShowAccount() {
    const std::string account = scene_.host.services.SignedInAccount();
    auto& label = scene_.controls.As<Label>("SettingsGUI/accountText");
    label.SetText(account.empty() ? scene_.phrases.Text("ACCOUNT_SIGNED_OUT")
                                  : FormatPhrase(scene_.phrases.Text("ACCOUNT_SIGNED_IN"), {account}));
}
