/*
 * Builds the game from the host's services and the content, connects the components, and later
 * starts them in a fixed order. Construction runs in three stages: the members in the initialiser
 * list, then the links that members built earlier need to later ones, then the four sub-scenes,
 * which look up finished members of this object. Input travels from a control's listener to a
 * controller, and a screen change travels through menuController, which runs the steps registered
 * for the screen with OnShown. Start may only be called on the finished object, because it goes
 * through the sub-scenes too.
 */
#include "scene/Scene.h"

#include <cmath>

// Each member may use only those declared above it in the class, since that is the order in which
// they are built. The arguments read the members host and content, not the parameters, because
// gameContent has been moved from by then. The languages are in turn moved out of content into
// phrases, so content.languages must not be read afterwards.
Scene::Scene(const HostServices& hostServices, GameContent gameContent)
    : host(hostServices),
      content(std::move(gameContent)),
      controls(host.scheduler),
      tween(host.scheduler),
      phrases(host.store, std::move(content.languages), content.defaultLanguage),
      statsController(host.store, host.analytics, host.services, phrases, content.ids),
      heldSounds(host.sounds),
      experienceController(statsController, host.analytics, heldSounds),
      saveJournal(host.store, host.files),
      items(content.items, statsController, host.files, saveJournal, host.random),
      itemTiers(content.items),
      monsters(content.monsters, host.random),
      menuController(MenuScene(), tween, host.swipe, host.analytics, host.app, host.services, content.links),
      toasts(controls.At("Toast"), controls.As<Label>("Toast/toastText"), host.scheduler),
      displaySettings(host.store, menuController,
                      {controls.As<Dropdown>("SettingsGUI/textSize"), controls.As<Toggle>("SettingsGUI/reduceMotionToggle")}),
      settingsController(host.store, host.music, host.sounds, host.analytics),
      settingsMenu(settingsController, {controls.As<Toggle>("SettingsGUI/soundToggle"),
                                        controls.As<Slider>("SettingsGUI/musicSlider"),
                                        controls.As<Slider>("SettingsGUI/effectsSlider")}),
      languageDropdown(phrases, controls.As<Dropdown>("SettingsGUI/languageDropdown")),
      gameManager(GameManager::Platform{host.store, host.files, host.clock, host.scheduler, host.music, host.sounds, host.app,
                                        host.analytics, host.services, phrases, host.backKey, host.swipe},
                  content.music),
      infoController(controls.As<TypewriterLabel>("InfoGUI/infoText"), statsController, experienceController,
                     phrases) {
    // Wire supplies what did not exist yet when the component was built: statsController is older
    // than menuController, and experienceController is older than gameManager.
    statsController.Wire({&menuController, &controls.At("SettingsGUI/healTypeGold"), &controls.At("SettingsGUI/healTypeEnergy"),
                          &controls.As<TextInput>("SettingsGUI/healInput")});
    experienceController.Wire(gameManager);
    menuController.SetToasts(toasts);
    heldSounds.Wire(menuController.Presentation());
    CreateCurrentMenuControllers();
    menuController.OnShown(controls.At("SettingsGUI"), [this] { settingsMenu.OnShown(); });
    menuController.OnShown(controls.At("InfoGUI"), [this] { infoController.OnShown(); });
    BindStaticControls();
    // The order of these four matters. OnlineScene hands a callback to the task controller in
    // itemScreens, and SavesScene registers its backup step with the cloud save in online; each
    // would follow an empty pointer if it were built earlier.
    combat = std::make_unique<CombatScene>(*this);
    itemScreens = std::make_unique<ItemScreens>(*this);
    online = std::make_unique<OnlineScene>(*this);
    saves = std::make_unique<SavesScene>(*this);
    gameManager.Create(DriverNeighbours());
}

Scene::~Scene() = default;

// Gives the driver plain pointers for the components it calls directly and functions for the rest,
// so that it needs no knowledge of the scene. The functions capture this object and look up online
// at the moment of the call, not when they are made.
GameManager::Neighbours Scene::DriverNeighbours() {
    GameManager::Neighbours n{&menuController, &statsController, &experienceController, &saveJournal};
    // Both lists are loaded through one function, the backpack before the equipped items.
    n.loadInventories = [this] {
        items.LoadInventory();
        items.LoadEquippedInventory();
    };
    n.setAsideFiles = [this] { return items.TakeSetAsideFiles(); };
    n.initSound = [this] { settingsController.InitSound(); };
    n.signIn = [this](bool silent) { online->signIn.SignInGoogleGames(silent); };
    n.backPressed = [this](bool swipe) { menuController.BackPressed(swipe); };
    return n;
}

// Runs inside the constructor's initialiser list, while menuController and everything declared
// after it are not built yet. It may therefore use only controls and other members declared
// earlier. The pointers refer to controls owned by the tree, which outlives menuController because
// it is declared before it.
MenuController::Scene Scene::MenuScene() {
    MenuController::Scene s;
    s.StartMenuGUI = &controls.At("StartMenuGUI");
    s.MonstersGUI = &controls.At("MonstersGUI");
    s.FightGUI = &controls.At("FightGUI");
    s.QuestsGUI = &controls.At("QuestsGUI");
    s.EQGUI = &controls.At("EQGUI");
    s.ShopGUI = &controls.At("ShopGUI");
    s.BlacksmithGUI = &controls.At("BlacksmithGUI");
    s.SettingsGUI = &controls.At("SettingsGUI");
    s.ShamanGUI = &controls.At("ShamanGUI");
    s.InfoGUI = &controls.At("InfoGUI");
    s.BackupsGUI = &controls.At("BackupsGUI");
    s.Logo = &controls.As<TypewriterLabel>("StartMenuGUI/Logo");
    s.ExitDialog = &controls.At("ExitDialog");
    s.InfoPopup = &controls.At("InfoPopup");
    s.InfoPopupText = &controls.As<Label>("InfoPopup/InfoPopupText");
    s.DialogPopup = &controls.At("DialogPopup");
    s.DialogPopupText = &controls.As<Label>("DialogPopup/DialogPopupText");
    s.DialogPopupBtn = &controls.As<Button>("DialogPopup/DialogPopupBtn");
    s.DialogPopupBtnText = &controls.As<Label>("DialogPopup/DialogPopupBtn/DialogPopupBtnText");
    s.DialogPopupCompare = &controls.As<Label>("DialogPopup/DialogPopupCompare");
    s.blacksmithStatus = &controls.At("blacksmithStatus");
    s.blacksmithStatusText = &controls.As<Label>("blacksmithStatus/blacksmithStatusText");
    s.TOSPopup = &controls.At("TOSPopup");
    s.AutoGUI = &controls.At("AutoGUI");
    s.autoLevelText = &controls.As<Label>("AutoGUI/levelText");
    s.BSMiniGame = &controls.At("BSMiniGame");
    s.playGamesLogin = &controls.At("SettingsGUI/playGamesLogin");
    s.playGamesLogout = &controls.At("SettingsGUI/playGamesLogout");
    return s;
}

void Scene::CreateCurrentMenuControllers() {
    // Each screen in kScreens gets a controller of its own for its status bars and back button. A
    // screen with a null backMenu is given an empty string, so a null pointer is never passed on.
    for (const ScreenInfo& info : kScreens) {
        StatusBars bars = controls.BarsOf(info.panel);
        CurrentMenuController::Scene s{bars.levelSlider, bars.hpSlider,   bars.energySlider, bars.backBtn,
                                       bars.levelText,   bars.hpText,     bars.energyText,   bars.goldText,
                                       info.backMenu != nullptr ? info.backMenu : ""};
        auto controller = std::make_unique<CurrentMenuController>(s, gameManager, menuController, phrases);
        Control& screen = controls.At(info.panel);
        menuController.SetCurrentMenuController(screen, *controller);
        // The plain pointer is taken before ownership moves into the vector. It stays valid when
        // the vector grows, because only the unique_ptr objects move and the controllers keep
        // their addresses.
        CurrentMenuController* raw = controller.get();
        menuController.OnShown(screen, [raw] { raw->OnShown(); });
        currentMenuControllers.push_back(std::move(controller));
    }
}

void Scene::BindStaticControls() {
    auto bind = [this](const std::string& path, std::function<void()> action) {
        controls.As<Button>(path).AddListener(std::move(action));
    };
    // The returned function keeps the pointer to the menu name, not a copy of the text. String
    // literals live as long as the program, so only those or equally lasting strings may be passed
    // here.
    auto go = [this](const char* menu) { return [this, menu] { menuController.GoToMenu(menu); }; };
    bind("StartMenuGUI/fightBtn", go("monsters"));
    bind("StartMenuGUI/questsBtn", go("quests"));
    bind("StartMenuGUI/eqBtn", go("eq"));
    bind("StartMenuGUI/shopBtn", go("shop"));
    bind("StartMenuGUI/blacksmithBtn", go("blacksmith"));
    bind("StartMenuGUI/shamanBtn", go("shaman"));
    bind("StartMenuGUI/infoBtn", go("info"));
    bind("StartMenuGUI/settingsBtn", go("settings"));
    bind("StartMenuGUI/exitBtn", go("exit"));
    bind("ExitDialog/exitYesBtn", [this] { gameManager.ExitGame(); });
    bind("ExitDialog/exitNoBtn", [this] { menuController.CancelExitDialog(); });
    bind("InfoPopup/closeBtn", [this] { menuController.HideInfoPopup(); });
    bind("DialogPopup/closeBtn", [this] { menuController.HideDialogPopup(); });
    bind("TOSPopup/acceptBtn", [this] { gameManager.AcceptTOS(); });
    bind("TOSPopup/termsBtn", [this] { menuController.OpenTOS(); });
    bind("TOSPopup/privacyBtn", [this] { menuController.OpenPP(); });
    bind("SettingsGUI/rateBtn", [this] { menuController.OpenAppInPlayStore(); });
    bind("SettingsGUI/moreGamesBtn", [this] { menuController.OpenDevPlayStore(); });
    bind("SettingsGUI/otherGameBtn", [this] { menuController.OpenSkarnwold(); });
    bind("SettingsGUI/discordBtn", [this] { menuController.OpenDiscord(); });
    bind("SettingsGUI/termsBtn", [this] { menuController.OpenTOS(); });
    bind("SettingsGUI/privacyBtn", [this] { menuController.OpenPP(); });
    bind("SettingsGUI/playGamesLogin", [this] { gameManager.SignInGoogleGames(false); });
    controls.As<Toggle>("SettingsGUI/soundToggle").ValueChanged().Add([this](bool on) {
        settingsController.ToggleSound(on);
    });
    BindVolumeSlider("SettingsGUI/musicSlider", &SettingsController::GetMusicVolume,
                     &SettingsController::SetMusicVolume);
    BindVolumeSlider("SettingsGUI/effectsSlider", &SettingsController::GetEffectsVolume,
                     &SettingsController::SetEffectsVolume);
    // One listener at the root serves the tap sound, so the single button bindings above do not
    // have to play it.
    controls.Root().ButtonTaps().Add([this] { host.sounds.Play(SoundEffect::ButtonTap); });
    controls.As<Toggle>("SettingsGUI/healTypeToggle").ValueChanged().Add([this](bool energy) {
        statsController.ToggleHealType(energy);
    });
    // The text is taken when editing ends and not at each keystroke, so a half-typed number is not
    // applied.
    controls.As<TextInput>("SettingsGUI/healInput").EndEdit().Add([this](const std::string& text) {
        statsController.ChangeAutoHealValue(text);
    });
}

// One binding serves both volumes: the caller passes the matching getter and setter as member
// pointers, and both have to belong to the same volume or the comparison below would be made
// against the wrong level.
void Scene::BindVolumeSlider(const std::string& path, std::int32_t (SettingsController::*read)() const,
                             void (SettingsController::*write)(std::int32_t)) {
    auto& slider = controls.As<Slider>(path);
    slider.Changed().Add([this, &slider, read, write] {
        // The slider's fractional value is rounded to a whole percent before it is compared. With
        // 50 stored, a move to 50.3 rounds to 50 and writes nothing, while 50.5 rounds to 51 and
        // is written.
        const auto percent = static_cast<std::int32_t>(std::lround(slider.Value()));
        // Showing the stored level moves the slider too; only the player's moves are written.
        if (percent != (settingsController.*read)()) (settingsController.*write)(percent);
    });
}

// The batch lives until the end of this function, so what the starts below write falls inside it,
// while Recover has already finished before it opens.
void Scene::Start() {
    // What a save unit cut short left, and a replaced save left half done, are settled before anything reads the save.
    saveJournal.Recover();
    // A first start writes many defaults; one commit keeps the first frame near.
    const PreferenceBatch batch(host.store);
    statsController.Start();
    // Read only after statsController has started. Setting the toggle without notifying keeps its
    // listener from calling ToggleHealType for a value that was merely displayed.
    controls.As<Toggle>("SettingsGUI/healTypeToggle").SetIsOnWithoutNotify(statsController.GetHealType());
    languageDropdown.Start();
    settingsMenu.OnShown();
    displaySettings.Start();
    // The driver starts first: its own refresh must still see the empty cache.
    gameManager.Start();
    menuController.Start();
    for (auto& controller : currentMenuControllers) controller->Start();
    combat->Start();
    itemScreens->Start();
    // The saves come last, so the day's backup is considered only after the other components have
    // started.
    saves->Start();
}
