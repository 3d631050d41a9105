#pragma once
// The monster list screen's adapter: one row per catalogue monster, in
// catalogue order, so a row index is a catalogue index. A tap starts a battle
// when the player has the energy and the health for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/MonsterButtonController.h"
#include "combat/MonsterPortraits.h"
#include "combat/Monsters.h"
#include "core/PlayerMessages.h"
#include "platform/PhraseTable.h"
#include "platform/RecyclingList.h"

class FightController;
class MenuController;
class StatsController;

class MonstersControllerRecycler : public RecyclingListAdapter {
public:
    static constexpr std::int64_t kMinimumHealth = 1;

    using RowTemplate = std::function<std::unique_ptr<MonsterButtonController>(const std::string& name)>;
    struct Neighbours {
        MenuController& menuController;
        PlayerMessages& messages;
        StatsController& statsController;
        FightController& fightController;
        Monsters& monsters;
        PhraseTable& phrases;
        const MonsterPortraits& portraits;
    };

    MonstersControllerRecycler(const Neighbours& neighbours, RecyclingList& list, RowTemplate monsterRowTemplate);
    ~MonstersControllerRecycler() override;
    // Once, when the screen's component starts.
    void Start();
    // Each time the screen opens: rows follow the player's current strength, and
    // the list opens at the monster nearest the player's level.
    void OnShown();
    // The first of the catalogue's monsters whose level is closest to the player's.
    std::int32_t NearestToPlayer();

    int ItemCount() const override { return static_cast<int>(monsterList.size()); }
    std::unique_ptr<Control> CreateRow(const std::string& name) override { return monsterRowTemplate_(name); }
    void BindRow(Control& row, int index) override;
    void OnMonsterTapped(std::int32_t index);

    const MonstersList* monsterArray = nullptr;
    std::vector<const Monster*> monsterList;

private:
    void BindCue(MonsterButtonController& row, const Monster& monster, int index);

    Neighbours n_;
    RecyclingList& list_;
    RowTemplate monsterRowTemplate_;
    std::int32_t nearest_ = 0;
};
