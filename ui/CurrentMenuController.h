#pragma once
// The status bars of one screen and its way back to the parent menu.
#include <cstdint>
#include <optional>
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
    // What the bar texts show, so a tick that moves one bar formats only that one.
    struct ShownBars {
        std::string language;
        std::int32_t level = 0;
        std::int64_t hpCur = 0;
        std::int64_t hpMax = 0;
        std::int32_t energyCur = 0;
        std::int32_t energyMax = 0;
        std::int32_t energyReg = 0;
        std::int64_t gold = 0;
    };

    Scene scene_;
    std::optional<ShownBars> shown_;
    GameManager& gameManager_;
    MenuController& menuController_;
    PhraseTable& phrases_;
};
