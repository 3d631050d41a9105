/*
 * Builds cloud save and synchronisation first and hands both to sign-in, then connects the
 * settings buttons to them. The task controller also gets a callback into the synchronisation,
 * which is why scene.itemScreens has to exist before this object is built.
 */
#include "scene/OnlineScene.h"

#include "scene/Scene.h"

OnlineScene::OnlineScene(Scene& scene)
    : cloudSave({scene.host.services, scene.host.clock, scene.host.store, scene.host.scheduler, scene.phrases,
                 scene.statsController, scene.items, scene.gameManager, scene.menuController, scene.infoController}),
      sync(scene.host.services, scene.content.ids, scene.statsController, scene.experienceController, scene.items),
      signIn(scene.host.services, scene.host.scheduler, scene.menuController, scene.menuController, scene.phrases,
             cloudSave, sync) {
    BindControls(scene);
    scene.itemScreens->taskController.SetSyncPlayGames([this] { sync.SyncPlayGames(); });
}

void OnlineScene::BindControls(Scene& scene) {
    // The helper is used only during this call; the listeners it stores capture this object, not
    // the helper or its scene reference.
    auto bind = [&scene](const char* path, std::function<void()> action) {
        scene.controls.As<Button>(path).AddListener(std::move(action));
    };
    bind("SettingsGUI/playGamesLogout", [this] { signIn.PlayGamesLogout(); });
    bind("SettingsGUI/cloudSaveBtn", [this] { cloudSave.SaveGameToCloud(true); });
    bind("SettingsGUI/cloudLoadBtn", [this] { cloudSave.LoadGameFromCloud(true); });
    bind("SettingsGUI/achievementsBtn", [this] { signIn.ShowPlayAchievements(); });
    bind("SettingsGUI/leaderboardsBtn", [this] { signIn.ShowPlayLeaderboards(); });
}
