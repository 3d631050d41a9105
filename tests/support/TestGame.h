#pragma once
// A small headless game for tests: the project's phrases and configuration
// with a tiny catalogue of its own, so tests do not move with content edits.
#include <gtest/gtest.h>

#include "host/headless/HeadlessHost.h"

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
    void SetUp() override { ASSERT_TRUE(host.Boot(TestContent())); }
    void Start() { host.StartGame(); }
    StatsController& stats() { return host.scene().statsController; }
    GameManager& game() { return host.scene().gameManager; }
    MenuController& menu() { return host.scene().menuController; }
    PhraseTable& phrases() { return host.scene().phrases; }
    std::string Phrase(const std::string& key) { return phrases().Text(key); }

    HeadlessHost host;
};
