/*
 * Holds the fight components by value in an order that matters: members further down are
 * constructed with earlier ones, so moving a field up can hand out an object that does not exist
 * yet. Start comes after construction.
 */
#pragma once
// The fight loop's components: monster list, battle, auto-fight, shaman.
#include "activities/ShamanController.h"
#include "combat/AutoFightController.h"
#include "combat/BattlePlayback.h"
#include "combat/FightController.h"
#include "combat/MonsterPortraits.h"
#include "combat/MonstersControllerRecycler.h"

class Scene;

struct CombatScene {
    explicit CombatScene(Scene& scene);
    ~CombatScene();
    void Start();

    MonsterPortraits portraits;
    ShamanController shamanController;
    FightController fightController;
    BattlePlayback playback;
    AutoFightController autoFightController;
    MonstersControllerRecycler monstersList;

private:
    void BindControls(Scene& scene);
};
