/*
 * Builds the whole tree of named controls in the constructor and afterwards answers look-ups by
 * path. The screens come first, made from kScreens with their status bars and then filled one by
 * one; the popups follow as later children of the root. The names given here are the keys that At,
 * As and BarsOf search for, so renaming a control breaks any caller that spells out its path.
 * Screens and popups all start hidden, and nothing here shows one.
 */
#include "scene/ControlTree.h"

#include "items/ItemSlot.h"
#include "online/LocalBackups.h"

namespace {
// BarsOf looks these up by the same names, so the two must change together. The back button is a
// child of the screen itself, not of the Bars panel.
void AddBars(Control& screen, bool withBack) {
    Panel& bars = screen.Make<Panel>("Bars");
    bars.Make<Slider>("levelSlider");
    bars.Make<Slider>("hpSlider");
    bars.Make<Slider>("energySlider");
    bars.Make<RichLabel>("levelText");
    bars.Make<RichLabel>("hpText");
    bars.Make<RichLabel>("energyText");
    bars.Make<RichLabel>("goldText");
    if (withBack) screen.Make<Button>("backBtn");
}

// The returned function captures nothing, so each container can hold its own and make slots by
// name, owning what it gets back.
Container::Factory SlotFactory() {
    return [](const std::string& name) { return std::make_unique<ItemSlot>(name); };
}

void AddButtons(Control& parent, std::initializer_list<const char*> names) {
    for (const char* name : names) parent.Make<Button>(name);
}
}

// BuildScreens has to fill the root before anything asks for a screen by path: its own second half
// already does so through At.
ControlTree::ControlTree(Scheduler& scheduler) : root_(std::make_unique<Panel>("Root")) {
    BuildScreens(scheduler);
    BuildPopups(scheduler);
}

// Aborting on a missing path lets callers use the reference without a check. Where a control may
// rightly be absent, search from the root instead, as BarsOf does for the back button.
Control& ControlTree::At(const std::string& path) const {
    Control* control = root_->Find(path);
    if (control == nullptr) {
        // A missing path is a fault of this file, found by the first test that builds the scene.
        std::abort();
    }
    return *control;
}

// The pointers are borrowed from the tree and must not be used after it is gone. The texts are
// created as RichLabel and handed out through the Label type. A screen name without bars aborts.
StatusBars ControlTree::BarsOf(const std::string& screen) const {
    StatusBars bars;
    bars.levelSlider = &As<Slider>(screen + "/Bars/levelSlider");
    bars.hpSlider = &As<Slider>(screen + "/Bars/hpSlider");
    bars.energySlider = &As<Slider>(screen + "/Bars/energySlider");
    bars.levelText = &As<Label>(screen + "/Bars/levelText");
    bars.hpText = &As<Label>(screen + "/Bars/hpText");
    bars.energyText = &As<Label>(screen + "/Bars/energyText");
    bars.goldText = &As<Label>(screen + "/Bars/goldText");
    // Stays null on a screen whose backMenu is null, such as StartMenuGUI, so users of the struct
    // must check it.
    bars.backBtn = root_->FindAs<Button>(screen + "/backBtn");
    return bars;
}

void ControlTree::BuildScreens(Scheduler& scheduler) {
    // A screen added to kScreens gets its panel and bars here without further code; its own
    // controls still need adding below.
    for (const ScreenInfo& info : kScreens) {
        Panel& screen = root_->Make<Panel>(info.panel);
        screen.SetShown(false);
        AddBars(screen, info.backMenu != nullptr);
    }
    Control& start = At("StartMenuGUI");
    start.Make<TypewriterLabel>("Logo", scheduler);
    AddButtons(start, {"fightBtn", "questsBtn", "eqBtn", "shopBtn", "blacksmithBtn", "shamanBtn", "infoBtn",
                       "settingsBtn", "exitBtn"});

    At("MonstersGUI").Make<RecyclingList>("monsterList");

    Control& fight = At("FightGUI");
    fight.Make<Label>("versusText");
    fight.Make<RichLabel>("battleLog");
    fight.Make<Picture>("resultBackground");
    fight.Make<RichLabel>("summaryText");
    fight.Make<Button>("autoBtn");
    // The opponent's portrait, beside its bar in the replay.
    fight.Make<Picture>("monsterPicture");
    Panel& playback = fight.Make<Panel>("playback");
    // Both sides get the same four controls, giving "playerBar" and "monsterBar", "playerHit" and
    // "monsterHit" and so on, which the combat scene looks up under "FightGUI/playback".
    for (const char* side : {"player", "monster"}) {
        const std::string name(side);
        playback.Make<Slider>(name + "Bar");
        playback.Make<Label>(name + "Name");
        playback.Make<Label>(name + "Health");
        playback.Make<Label>(name + "Hit");
    }
    playback.Make<Slider>("progress");
    playback.Make<Button>("skipBtn");

    Control& quests = At("QuestsGUI");
    quests.Make<RichLabel>("taskInfo");
    quests.Make<Label>("completedTasks");
    quests.Make<ItemSlot>("previewItem");
    AddButtons(quests, {"completeTaskBtn", "ruinsBtn"});

    // Each screen has a backpack container of its own: "EQGUI/backpack" and
    // "BlacksmithGUI/backpack" are different controls, as is the shop's, so filling one leaves the
    // others as they were.
    for (const char* screen : {"EQGUI", "BlacksmithGUI"}) {
        At(screen).Make<Container>("equipped", SlotFactory());
        At(screen).Make<Container>("backpack", SlotFactory());
    }
    At("EQGUI").Make<RichLabel>("statsText");
    At("ShopGUI").Make<Container>("shopGrid", SlotFactory());
    At("ShopGUI").Make<Container>("backpack", SlotFactory());

    Control& settings = At("SettingsGUI");
    settings.Make<Toggle>("soundToggle");
    // The range is set here so that a value can be stored in the slider as whole percent from the
    // start.
    for (const char* name : {"musicSlider", "effectsSlider"}) {
        settings.Make<Slider>(name).SetRange(0.0f, static_cast<float>(kVolumeSliderMax));
    }
    settings.Make<Dropdown>("languageDropdown");
    settings.Make<Dropdown>("textSize");
    settings.Make<Toggle>("reduceMotionToggle");
    settings.Make<Toggle>("healTypeToggle");
    settings.Make<Panel>("healTypeGold");
    settings.Make<Panel>("healTypeEnergy");
    settings.Make<TextInput>("healInput");
    AddButtons(settings, {"playGamesLogin", "playGamesLogout", "cloudSaveBtn", "cloudLoadBtn", "achievementsBtn",
                          "leaderboardsBtn", "rateBtn", "moreGamesBtn", "otherGameBtn", "discordBtn", "termsBtn",
                          "privacyBtn", "backupsBtn"});
    settings.Make<Label>("accountText");

    Control& backups = At("BackupsGUI");
    // One row for each backup that can be kept, numbered from 0: with three kept, the paths would
    // run from "BackupsGUI/row0" to "BackupsGUI/row2". The count follows kKept, so the rows need
    // no change of their own.
    for (int row = 0; row < LocalBackups::kKept; ++row) {
        Panel& panel = backups.Make<Panel>("row" + std::to_string(row));
        panel.Make<Label>("dateText");
        panel.Make<Label>("detailsText");
        panel.Make<Button>("restoreBtn");
    }
    backups.Make<Label>("emptyText");

    Control& shaman = At("ShamanGUI");
    // Make returns the new control, so the label becomes a child of the button and its path is
    // "ShamanGUI/goldBtn/goldText".
    shaman.Make<Button>("goldBtn").Make<Label>("goldText");
    shaman.Make<Button>("energyBtn").Make<Label>("energyText");

    At("InfoGUI").Make<TypewriterLabel>("infoText", scheduler);
}

// The scheduler is unnamed because no popup has a typewriter label, the one kind of control here
// that needs it.
void ControlTree::BuildPopups(Scheduler&) {
    Panel& autoGui = root_->Make<Panel>("AutoGUI");
    autoGui.Make<Label>("snackText");
    autoGui.Make<RichLabel>("totalsText");
    autoGui.Make<Label>("levelText");
    autoGui.Make<Button>("stopBtn");
    autoGui.Make<ParticleEmission>("particles");

    Panel& miniGame = root_->Make<Panel>("BSMiniGame");
    miniGame.Make<Slider>("slider");
    miniGame.Make<Picture>("line");
    miniGame.Make<Slider>("target");
    // Shares its name with the auto-fight popup's button; the panel in the path,
    // "BSMiniGame/stopBtn" or "AutoGUI/stopBtn", tells them apart.
    miniGame.Make<Button>("stopBtn");

    Panel& status = root_->Make<Panel>("blacksmithStatus");
    status.Make<Label>("blacksmithStatusText");

    Panel& dialog = root_->Make<Panel>("DialogPopup");
    dialog.Make<RichLabel>("DialogPopupText");
    dialog.Make<RichLabel>("DialogPopupCompare");
    dialog.Make<Button>("DialogPopupBtn").Make<Label>("DialogPopupBtnText");
    dialog.Make<Button>("closeBtn");

    Panel& info = root_->Make<Panel>("InfoPopup");
    info.Make<RichLabel>("InfoPopupText");
    info.Make<Button>("closeBtn");

    root_->Make<Panel>("Toast").Make<Label>("toastText");

    Panel& exit = root_->Make<Panel>("ExitDialog");
    AddButtons(exit, {"exitYesBtn", "exitNoBtn"});

    Panel& tos = root_->Make<Panel>("TOSPopup");
    AddButtons(tos, {"acceptBtn", "termsBtn", "privacyBtn"});

    // This list repeats the panel names made above. A popup added there must be added here as
    // well, or this function leaves it unhidden.
    for (const char* popup : {"AutoGUI", "BSMiniGame", "blacksmithStatus", "DialogPopup", "InfoPopup", "ExitDialog",
                              "TOSPopup", "Toast"}) {
        At(popup).SetShown(false);
    }
}
