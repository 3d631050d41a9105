#pragma once
// The scene's controls, by path under the root: screens ("FightGUI"), their
// controls ("FightGUI/battleLog") and the popups drawn above them. Hosts draw
// and tap them by these paths.
#include <array>
#include <memory>
#include <string>

#include "platform/Control.h"
#include "platform/RecyclingList.h"
#include "platform/Scheduler.h"
#include "platform/TypewriterLabel.h"

struct StatusBars {
    Slider* levelSlider = nullptr;
    Slider* hpSlider = nullptr;
    Slider* energySlider = nullptr;
    Label* levelText = nullptr;
    Label* hpText = nullptr;
    Label* energyText = nullptr;
    Label* goldText = nullptr;
    Button* backBtn = nullptr;
};

struct ScreenInfo {
    const char* panel;
    const char* menu;
    const char* backMenu;  // nullptr: no back button
};

// Every screen, with the menu name that opens it and where its back leads.
inline constexpr std::array<ScreenInfo, 11> kScreens = {{
    {"StartMenuGUI", "start", nullptr},
    {"MonstersGUI", "monsters", "start"},
    {"FightGUI", "fight", "monsters"},
    {"QuestsGUI", "quests", "start"},
    {"EQGUI", "eq", "start"},
    {"ShopGUI", "shop", "start"},
    {"BlacksmithGUI", "blacksmith", "start"},
    {"SettingsGUI", "settings", "start"},
    {"ShamanGUI", "shaman", "back"},
    {"InfoGUI", "info", "start"},
    {"BackupsGUI", "backups", "settings"},
}};

// The volume sliders run in whole percent.
inline constexpr int kVolumeSliderMax = 100;

class ControlTree {
public:
    explicit ControlTree(Scheduler& scheduler);
    Panel& Root() { return *root_; }
    Control& At(const std::string& path) const;
    template <typename T>
    T& As(const std::string& path) const { return dynamic_cast<T&>(At(path)); }
    StatusBars BarsOf(const std::string& screen) const;

private:
    void BuildScreens(Scheduler& scheduler);
    void BuildPopups(Scheduler& scheduler);

    std::unique_ptr<Panel> root_;
};
