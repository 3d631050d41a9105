/*
 * Builds the fight components, looks up the controls each one drives and connects them to each
 * other and to the buttons. The helpers at the top turn control paths into the structs the
 * controllers take; the constructor passes those on, wires the two links that run backwards, then
 * binds the taps. Every path is resolved during construction, so the control tree and the scene's
 * other members used here must already exist. Start is a separate step for the monster list.
 */
#include "scene/CombatScene.h"

#include "scene/Scene.h"

namespace {
// The values are positional: their order must match the fields of FightController::Scene. Several
// are labels, so swapping two of them would still compile and put text in the wrong place.
FightController::Scene FightScreen(const ControlTree& controls) {
    return {controls.As<Button>("FightGUI/autoBtn"), controls.As<Label>("FightGUI/battleLog"),
            controls.As<Label>("FightGUI/versusText"), controls.As<Label>("FightGUI/summaryText"),
            controls.As<Picture>("FightGUI/resultBackground"), controls.As<Picture>("FightGUI/monsterPicture")};
}

BattlePlayback::Scene Playback(const ControlTree& controls) {
    // Names are relative to the playback panel, so "playerBar" becomes
    // "FightGUI/playback/playerBar". An unknown name aborts in At.
    auto at = [&controls](const char* name) -> Control& { return controls.At(std::string("FightGUI/playback/") + name); };
    // Casting to a reference throws std::bad_cast when the control is of another kind, so a
    // mismatch shows up while the scene is being built and not at the first replay.
    auto slider = [&at](const char* name) -> Slider& { return dynamic_cast<Slider&>(at(name)); };
    auto label = [&at](const char* name) -> Label& { return dynamic_cast<Label&>(at(name)); };
    return {controls.At("FightGUI"),
            slider("playerBar"),
            slider("monsterBar"),
            label("playerName"),
            label("monsterName"),
            label("playerHealth"),
            label("monsterHealth"),
            label("playerHit"),
            label("monsterHit"),
            slider("progress"),
            dynamic_cast<Button&>(at("skipBtn")),
            controls.At("FightGUI/summaryText"),
            controls.At("FightGUI/battleLog")};
}

AutoFightController::Scene AutoOverlay(const ControlTree& controls) {
    return {controls.As<Button>("FightGUI/autoBtn"), controls.At("AutoGUI"), controls.As<Label>("AutoGUI/snackText"),
            controls.As<ParticleEmission>("AutoGUI/particles"), controls.As<Label>("AutoGUI/totalsText"),
            controls.As<Label>("AutoGUI/levelText")};
}

// Handed to the monster list as its row factory: the list supplies the name and receives ownership
// of the new row.
std::unique_ptr<MonsterButtonController> MonsterRow(const std::string& name) {
    return std::make_unique<MonsterButtonController>(name);
}
}

// Members are built in the order the header declares them, whatever the order written here. The
// fight controller takes the portraits, auto-fight takes the fight controller and the shaman, and
// the monster list takes the fight controller and the portraits, so each must be declared after
// what it uses.
CombatScene::CombatScene(Scene& scene)
    : portraits(scene.monsters.monsterList),
      shamanController(scene.statsController, scene.menuController, scene.gameManager, scene.phrases,
                       scene.host.analytics, scene.controls.As<Label>("ShamanGUI/goldBtn/goldText"),
                       scene.controls.As<Label>("ShamanGUI/energyBtn/energyText")),
      fightController({scene.statsController, scene.experienceController, scene.gameManager, scene.monsters,
                       scene.phrases, scene.host.analytics, scene.host.random, scene.host.store, scene.host.sounds,
                       portraits},
                      FightScreen(scene.controls)),
      playback(Playback(scene.controls), scene.menuController, scene.menuController, scene.host.scheduler, scene.phrases,
               scene.host.sounds),
      autoFightController({scene.menuController, scene.menuController, fightController, scene.statsController,
                           shamanController, scene.monsters, scene.phrases, scene.host.analytics, scene.host.scheduler,
                           scene.host.store},
                          AutoOverlay(scene.controls)),
      monstersList({scene.menuController, scene.menuController, scene.statsController, fightController, scene.monsters,
                    scene.phrases, portraits},
                   scene.controls.As<RecyclingList>("MonstersGUI/monsterList"), MonsterRow) {
    // Auto-fight needs the fight controller in its constructor, so the link back can be made only
    // once both exist. The playback is constructed later than the fight controller too, and is
    // connected the same way.
    fightController.Wire(autoFightController);
    fightController.Wire(playback);
    BindControls(scene);
}

CombatScene::~CombatScene() = default;

// The callbacks capture this, so the object has to stay at one address and outlive any call to
// them.
void CombatScene::BindControls(Scene& scene) {
    ControlTree& controls = scene.controls;
    controls.As<Button>("ShamanGUI/goldBtn").AddListener([this] { shamanController.RecoverForGold(); });
    controls.As<Button>("ShamanGUI/energyBtn").AddListener([this] { shamanController.RecoverForEnergy(); });
    controls.As<Button>("AutoGUI/stopBtn").AddListener([this] { autoFightController.StopFight(); });
    // Gives the menu controller the same way to end an auto-fight as the stop button has.
    scene.menuController.SetStopAutoFight([this] { autoFightController.StopFight(); });
    scene.menuController.OnShown(controls.At("ShamanGUI"), [this] { shamanController.RefreshButtons(); });
    scene.menuController.OnShown(controls.At("MonstersGUI"), [this] { monstersList.OnShown(); });
}

void CombatScene::Start() { monstersList.Start(); }
