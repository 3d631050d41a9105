#pragma once
// The status bars of one screen and its way back to the parent menu.
#include <cstdint>
#include <string>

#include "platform/Control.h"
#include "platform/PhraseTable.h"

class GameManager;
class MenuController;

class CurrentMenuController {
public:
    struct Scene {
        Slider* levelSlider = nullptr;
        Slider* hpSlider = nullptr;
        Slider* energySlider = nullptr;
        Button* backGui = nullptr;
        Label* levelText = nullptr;
        Label* hpText = nullptr;
        Label* energyText = nullptr;
        Label* goldText = nullptr;
        std::string backMenu;
    };

    CurrentMenuController(const Scene& scene, GameManager& gameManager, MenuController& menuController,
                          PhraseTable& phrases);
    void Start();
    void OnShown();
    void SetBars(std::int32_t level, std::int64_t levelCur, std::int64_t levelMax, std::int64_t hpCur,
                 std::int64_t hpMax, std::int32_t energyCur, std::int32_t energyMax, std::int32_t energyReg,
                 std::int64_t gold);
    void Back();

private:
    Scene scene_;
    GameManager& gameManager_;
    MenuController& menuController_;
    PhraseTable& phrases_;
};
