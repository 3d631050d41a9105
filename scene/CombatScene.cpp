#include "scene/CombatScene.h"

#include "scene/Scene.h"

namespace {
FightController::Scene FightScreen(const ControlTree& controls) {
    return {controls.As<Button>("FightGUI/autoBtn"), controls.As<Label>("FightGUI/battleLog"),
            controls.As<Label>("FightGUI/versusText"), controls.As<Label>("FightGUI/summaryText"),
            controls.As<Picture>("FightGUI/resultBackground"), controls.As<Picture>("FightGUI/monsterPicture")};
}

AutoFightController::Scene AutoOverlay(const ControlTree& controls) {
    return {controls.As<Button>("FightGUI/autoBtn"), controls.At("AutoGUI"), controls.As<Label>("AutoGUI/snackText"),
            controls.As<ParticleEmission>("AutoGUI/particles")};
}

std::unique_ptr<MonsterButtonController> MonsterRow(const std::string& name) {
    return std::make_unique<MonsterButtonController>(name);
}
}

CombatScene::CombatScene(Scene& scene)
    : portraits(scene.monsters.monsterList),
      shamanController(scene.statsController, scene.menuController, scene.gameManager, scene.phrases,
                       scene.host.analytics, scene.controls.As<Label>("ShamanGUI/goldBtn/goldText"),
                       scene.controls.As<Label>("ShamanGUI/energyBtn/energyText")),
      fightController({scene.statsController, scene.experienceController, scene.gameManager, scene.monsters,
                       scene.phrases, scene.host.analytics, scene.host.random, scene.host.store, scene.host.sounds,
                       portraits},
                      FightScreen(scene.controls)),
      autoFightController({scene.menuController, fightController, scene.statsController, shamanController,
                           scene.monsters, scene.phrases, scene.host.analytics, scene.host.scheduler, scene.host.store},
                          AutoOverlay(scene.controls)),
      monstersList({scene.menuController, scene.menuController, scene.statsController, fightController, scene.monsters,
                    scene.phrases, portraits},
                   scene.controls.As<RecyclingList>("MonstersGUI/monsterList"), MonsterRow) {
    fightController.Wire(autoFightController);
    BindControls(scene);
}

CombatScene::~CombatScene() = default;

void CombatScene::BindControls(Scene& scene) {
    ControlTree& controls = scene.controls;
    controls.As<Button>("ShamanGUI/goldBtn").AddListener([this] { shamanController.RecoverForGold(); });
    controls.As<Button>("ShamanGUI/energyBtn").AddListener([this] { shamanController.RecoverForEnergy(); });
    controls.As<Button>("AutoGUI/stopBtn").AddListener([this] { autoFightController.StopFight(); });
    scene.menuController.SetStopAutoFight([this] { autoFightController.StopFight(); });
    scene.menuController.OnShown(controls.At("ShamanGUI"), [this] { shamanController.RefreshButtons(); });
    scene.menuController.OnShown(controls.At("MonstersGUI"), [this] { monstersList.OnShown(); });
}

void CombatScene::Start() { monstersList.Start(); }
