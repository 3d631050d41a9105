#pragma once
// A small headless game for tests: the project's phrases and configuration
// with a tiny catalogue of its own, so tests do not move with content edits.
#include <gtest/gtest.h>

#include "host/headless/HeadlessHost.h"
#include "items/ItemSlot.h"

inline GameContent TestContent() {
    GameContent content = HeadlessHost::ProjectContent();
    content.monsters = {
        {"Rat", 1, 12, 3, 0, 5, 8},
        {"Cave Bat", 3, 30, 8, 2, 9, 14},
        {"Bandit", 6, 90, 20, 8, 20, 30},
        {"Troll", 30, 4000, 150, 60, 400, 500},
        {"Wyrm", 2990, 900000000, 80000, 40000, 9000000, 9000000},
    };
    content.items = {
        {"sword_01", "Short sword", ItemType::SWORD, "sword_01", 4, 0, 0, 100, 1},
        {"shield_01", "Oak shield", ItemType::SHIELD, "shield_01", 0, 3, 0, 120, 1},
        {"ring_01", "Copper ring", ItemType::RING, "ring_01", 2, 1, 0, 300, 5},
        {"sword_05", "Knight sword", ItemType::SWORD, "sword_05", 60, 0, 0, 25000, 40},
    };
    return content;
}

class TestGame : public ::testing::Test {
protected:
    static constexpr double kPastDailyRewardSeconds = 4.0;

    void SetUp() override { ASSERT_TRUE(host.Boot(TestContent())); }
    void Start() { host.StartGame(); }
    StatsController& stats() { return host.scene().statsController; }
    GameManager& game() { return host.scene().gameManager; }
    MenuController& menu() { return host.scene().menuController; }
    PhraseTable& phrases() { return host.scene().phrases; }
    CombatScene& combat() { return *host.scene().combat; }
    std::string Phrase(const std::string& key) { return phrases().Text(key); }
    Items& items() { return host.scene().items; }
    // A started game past its first popups: terms accepted, daily reward taken.
    void StartPlaying() {
        stats().AcceptTOS(true);
        Start();
        host.Advance(kPastDailyRewardSeconds);
        menu().HideInfoPopup();
    }
    ItemScreens& itemScreens() { return *host.scene().itemScreens; }
    // Opens a screen by its menu name and lets the slides end.
    void OpenMenu(const std::string& name) {
        menu().GoToMenu(name);
        host.Advance(1.0);
    }
    // The path of the slot at a position of a grid ("EQGUI/backpack").
    std::string SlotPath(const std::string& grid, std::size_t position) {
        return host.At(grid).Children().at(position)->Path();
    }
    ItemSlot& SlotAt(const std::string& grid, std::size_t position) {
        return dynamic_cast<ItemSlot&>(*host.At(grid).Children().at(position));
    }

    HeadlessHost host;
};
