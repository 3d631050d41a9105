/*
 * Builds the controllers of the equipment, blacksmith, shop and quest screens on controls looked
 * up by path, then links them to each other and to their buttons. Showing a screen through the
 * menu runs the refresh steps registered here, so these lists follow the shared items without
 * being told of each change. The listeners and shown steps capture this object, so it has to stay
 * at one address for as long as the menu and the buttons can call it.
 */
#include "scene/ItemScreens.h"

#include "items/ItemSlot.h"
#include "scene/Scene.h"

namespace {
// The values are matched by position, so their order has to follow ItemScreenNeighbours.
ItemScreenNeighbours NeighboursOf(Scene& scene) {
    return {scene.items,   scene.statsController, scene.gameManager, scene.menuController,
            scene.phrases, scene.host.analytics,  scene.host.random,      scene.host.sounds, scene.itemTiers};
}
}

// Members are built in the order the struct declares them, whatever the order written here. That
// makes bsMiniGame and eqStats ready before the backpacks that receive their addresses, and
// taskController before ruinsController. The equipment backpack is given the stats and no mini
// game, the blacksmith one the mini game, and the shop one neither.
ItemScreens::ItemScreens(Scene& scene)
    : neighbours(NeighboursOf(scene)),
      bsMiniGame(scene.controls.At("BSMiniGame"), scene.controls.As<Slider>("BSMiniGame/slider"),
                 scene.controls.As<Picture>("BSMiniGame/line"), scene.controls.As<Slider>("BSMiniGame/target"),
                 scene.host.scheduler),
      eqStats(scene.controls.As<Label>("EQGUI/statsText"), scene.statsController, scene.phrases),
      eqBackpack(neighbours, scene.controls.As<Container>("EQGUI/backpack"), BackpackController::CurrentMenu::BP,
                 nullptr, &eqStats),
      eqEquipped(neighbours, scene.controls.As<Container>("EQGUI/equipped"), eqBackpack,
                 EquippedController::CurrentMenu::BP),
      blacksmithBackpack(neighbours, scene.controls.As<Container>("BlacksmithGUI/backpack"),
                         BackpackController::CurrentMenu::BLACKSMITH, &bsMiniGame),
      blacksmithEquipped(neighbours, scene.controls.As<Container>("BlacksmithGUI/equipped"), blacksmithBackpack,
                         EquippedController::CurrentMenu::BLACKSMITH, &bsMiniGame),
      shopBackpack(neighbours, scene.controls.As<Container>("ShopGUI/backpack"), BackpackController::CurrentMenu::SHOP),
      shop(neighbours, scene.controls.As<Container>("ShopGUI/shopGrid"), shopBackpack),
      taskController({scene.menuController, scene.experienceController, scene.statsController, scene.items,
                      scene.monsters, scene.phrases, scene.host.analytics, scene.host.random, scene.host.sounds},
                     scene.controls.As<Label>("QuestsGUI/taskInfo"), scene.controls.As<Label>("QuestsGUI/completedTasks"),
                     scene.controls.As<ItemSlot>("QuestsGUI/previewItem")),
      ruinsController({scene.gameManager, scene.menuController, scene.menuController, scene.statsController, taskController,
                       scene.items, scene.phrases, scene.host.analytics, scene.host.random, scene.host.sounds},
                      scene.controls.As<Button>("QuestsGUI/ruinsBtn")) {
    // Each equipped list takes its backpack in the constructor, so the link back can only be made
    // once both exist.
    eqBackpack.Wire(eqEquipped);
    blacksmithBackpack.Wire(blacksmithEquipped);
    scene.controls.As<Button>("BSMiniGame/stopBtn").AddListener([this] { bsMiniGame.CheckIsWin(); });
    scene.controls.As<Button>("QuestsGUI/completeTaskBtn").AddListener([this] { taskController.CheckTask(); });
    RegisterShownSteps(scene);
}

ItemScreens::~ItemScreens() = default;

void ItemScreens::RegisterShownSteps(Scene& scene) {
    MenuController& menu = scene.menuController;
    menu.OnShown(scene.controls.At("EQGUI"), [this] {
        eqStats.RefreshStats();
        eqBackpack.RefreshInventory();
        eqEquipped.RefreshInventory();
    });
    menu.OnShown(scene.controls.At("BlacksmithGUI"), [this] {
        blacksmithBackpack.RefreshInventory();
        blacksmithEquipped.RefreshInventory();
    });
    menu.OnShown(scene.controls.At("ShopGUI"), [this] {
        shop.RefreshInventory();
        shopBackpack.RefreshInventory();
    });
    menu.OnShown(scene.controls.At("QuestsGUI"), [this] { ruinsController.OnShown(); });
}

// The backpack, equipment and shop lists need no call here, as they are refreshed when their
// screen is shown.
void ItemScreens::Start() { ruinsController.Start(); }
