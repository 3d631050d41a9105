#pragma once
// A played game for the tests of backups, export and import, with what the
// tests compare: every stored value by its name and both item lists.
#include <functional>
#include <set>

#include "core/EncryptorDecryptor.h"
#include "items/Items.h"
#include "online/SaveArchive.h"
#include "platform/Crypto.h"
#include "platform/Json.h"
#include "scene/SavesScene.h"
#include "support/TestGame.h"

// Every stored value and both lists, as the save holds them now.
struct SaveSnapshot {
    std::vector<SaveArchive::NamedValue> values;
    std::string backpack;
    std::string equipped;
    bool operator==(const SaveSnapshot& other) const {
        return backpack == other.backpack && equipped == other.equipped &&
               std::equal(values.begin(), values.end(), other.values.begin(), other.values.end(),
                          [](const auto& a, const auto& b) { return a.name == b.name && a.value == b.value; });
    }
};

inline SaveSnapshot SnapshotOf(LocalSave& save) {
    SaveArchive archive = save.Capture("2026-03-14 12:00:00", "test");
    return {archive.values, InventoryToJson(archive.backpack), InventoryToJson(archive.equipped)};
}

// What tells two saves apart, and nothing a start itself writes (energy, time stamps).
inline SaveSnapshot Essentials(SaveSnapshot snapshot) {
    static const std::set<std::string> kCompared = {"Level", "Experience", "Gold", "StatsFights", "StatsRuins",
                                                    "CurrentTaskMonster", "CurrentTaskKills", "GlobalSound",
                                                    "GlobalHealType", "GlobalAutoHeal", SaveArchive::kLanguageName};
    std::erase_if(snapshot.values, [](const auto& named) { return !kCompared.contains(named.name); });
    return snapshot;
}

inline std::string ValueText(const SaveArchive::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

inline void PrintTo(const SaveSnapshot& s, std::ostream* out) {
    for (const auto& named : s.values) *out << named.name << "=" << ValueText(named.value) << " ";
    *out << "backpack=" << s.backpack << " equipped=" << s.equipped;
}

class SavesTestGame : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
    }
    SavesScene& saves() { return *host.scene().saves; }
    SaveSnapshot Snapshot() { return SnapshotOf(saves().localSave); }
    // A game with something in every part of the save: values, settings, language, both lists.
    void Play(std::int32_t level, std::int64_t gold, const std::string& language) {
        stats().SetLevel(level);
        stats().SetGold(gold);
        stats().SetExp(level * 11);
        stats().SetFights(level * 3);
        stats().SetRuinsDiscovered(level / 2);
        stats().SetCurrentTaskMonster("Bandit");
        stats().SetCurrentTaskKills(7);
        stats().ToggleHealType(true);
        stats().ChangeAutoHealValue("65");
        host.scene().settingsController.ToggleSound(false);
        phrases().SetLanguage(language);
        items().BuyItem(0);
        items().BuyItem(2);
        items().BuyItem(1);
        items().UpgradeItem(2, 9, 11, 5, 900);
        items().EquipItem(0);
    }
    std::string Shown() { return host.IsOpen("InfoPopup") ? host.Text("InfoPopup/InfoPopupText") : std::string{}; }
};

// The archive text with its checksum made right again after an edit of its body.
inline std::string Resealed(const std::string& text, const std::function<void(Json&)>& edit) {
    Json root = *ParseJson(text);
    edit(root);
    root["checksum"] = Sha256Hex(root["body"].dump(-1, ' ', false, Json::error_handler_t::strict));
    return root.dump(1, '\t');
}
