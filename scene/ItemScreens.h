/*
 * Holds the item screens' controllers by value; the equipment, blacksmith and shop screens each
 * have their own backpack controller, while all of them share one set of neighbours.
 */
#pragma once
// The item and activity screens' components: backpack, equipment, shop,
// blacksmith, tasks and ruins.
#include "activities/RuinsController.h"
#include "activities/TaskController.h"
#include "items/BackpackController.h"
#include "items/BsMiniGame.h"
#include "items/EQStats.h"
#include "items/EquippedController.h"
#include "items/ItemScreenNeighbours.h"
#include "items/ShopController.h"

class Scene;

struct ItemScreens {
    explicit ItemScreens(Scene& scene);
    ~ItemScreens();
    void Start();

    // Declaration order is construction order: a member that takes another one by reference or
    // address has to stay below it.
    ItemScreenNeighbours neighbours;
    BsMiniGame bsMiniGame;
    EQStats eqStats;
    BackpackController eqBackpack;
    EquippedController eqEquipped;
    BackpackController blacksmithBackpack;
    EquippedController blacksmithEquipped;
    BackpackController shopBackpack;
    ShopController shop;
    TaskController taskController;
    RuinsController ruinsController;

private:
    void RegisterShownSteps(Scene& scene);
};
