#include "combat/MonstersControllerRecycler.h"

#include "combat/FightController.h"
#include "core/StatsController.h"
#include "platform/PhraseTable.h"
#include "ui/MenuController.h"

MonstersControllerRecycler::MonstersControllerRecycler(const Neighbours& neighbours, RecyclingList& list,
                                                       RowTemplate monsterRowTemplate)
    : n_(neighbours), list_(list), monsterRowTemplate_(std::move(monsterRowTemplate)) {
    list_.SetAdapter(this);
}

MonstersControllerRecycler::~MonstersControllerRecycler() { list_.SetAdapter(nullptr); }

void MonstersControllerRecycler::Start() {
    monsterArray = &n_.monsters.monsterList;
    for (const Monster& monster : *monsterArray) monsterList.push_back(&monster);
    list_.NotifyDataSetChanged();
    // Rows show translated names and labels, so a language switch redraws them.
    n_.phrases.OnLanguageChanged([this] { list_.NotifyDataSetChanged(); });
}

void MonstersControllerRecycler::BindRow(Control& row, int index) {
    auto* button = dynamic_cast<MonsterButtonController*>(&row);
    const Monster* monster = n_.monsters.GetMonster(index);
    if (button == nullptr || monster == nullptr) return;
    button->Show(*monster, n_.phrases);
    button->RemoveAllListeners();
    button->AddListener([this, index] { OnMonsterTapped(index); });
}

void MonstersControllerRecycler::OnMonsterTapped(std::int32_t index) {
    if (n_.monsters.GetMonster(index) == nullptr) return;
    StatsController& stats = n_.statsController;
    if (stats.GetEnergy() < FightController::kFightEnergy) {
        n_.messages.ShowInfoPopup(n_.phrases.Text("NOT_ENOUGH_ENERGY"));
        return;
    }
    if (stats.GetHp() >= kMinimumHealth) {
        n_.menuController.GoToMenu("fight", false, false);
        stats.AddEnergy(-FightController::kFightEnergy);
        stats.AddFight();
        n_.fightController.Battle(index);
        return;
    }
    n_.menuController.GoToMenu("shaman", false, false);
}
