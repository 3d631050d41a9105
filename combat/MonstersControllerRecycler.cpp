#include "combat/MonstersControllerRecycler.h"

#include "combat/FightController.h"
#include "core/StatsController.h"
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
}

void MonstersControllerRecycler::BindRow(Control& row, int index) {
    auto* button = dynamic_cast<MonsterButtonController*>(&row);
    if (button == nullptr) return;
    const Monster& monster = *monsterList.at(static_cast<std::size_t>(index));
    button->SetName(monster.name);
    button->SetLevel(monster.level);
    button->SetHP(monster.hp);
    button->SetAttack(monster.attack);
    button->SetDefence(monster.deff);
    button->monsterPicture.SetSprite(n_.portraits.SpriteOf(index));
    button->RemoveAllListeners();
    button->AddListener([this, index] { OnMonsterTapped(index); });
}

void MonstersControllerRecycler::OnMonsterTapped(std::int32_t index) {
    StatsController& stats = n_.statsController;
    if (stats.GetEnergy() < FightController::kFightEnergy) {
        n_.menuController.ShowInfoPopup(kNoEnergyText);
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
