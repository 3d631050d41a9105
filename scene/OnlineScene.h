#pragma once
// The online services' components: cloud save, synchronisation and sign-in,
// with the settings screen's controls for them.
#include "online/CloudSave.h"
#include "online/PlayGamesSignIn.h"
#include "online/PlayGamesSync.h"

class Scene;

struct OnlineScene {
    explicit OnlineScene(Scene& scene);

    CloudSave cloudSave;
    PlayGamesSync sync;
    PlayGamesSignIn signIn;

private:
    void BindControls(Scene& scene);
};
