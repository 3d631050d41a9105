/*
 * Fills the monster list screen and turns a tap on a row into a battle. Start collects pointers
 * into the catalogue, which must outlive them, and OnShown then picks the row to open at. The list
 * has its rows filled through BindRow, where the player's current stats decide the danger cue and
 * nearest_ decides the marker. A tap goes through OnMonsterTapped, which checks energy first, then
 * health.
 */
#include "combat/MonstersControllerRecycler.h"

#include "combat/FightController.h"
#include "combat/MonsterDanger.h"
#include "core/GameManager.h"
#include "core/StatsController.h"
#include "platform/PhraseFormat.h"
#include "platform/PhraseTable.h"
#include "ui/MenuController.h"

MonstersControllerRecycler::MonstersControllerRecycler(const Neighbours& neighbours, RecyclingList& list,
                                                       RowTemplate monsterRowTemplate)
    : n_(neighbours), list_(list), monsterRowTemplate_(std::move(monsterRowTemplate)) {
    list_.SetAdapter(this);
}

// Detaches from the list, which would otherwise keep a pointer to a destroyed adapter.
MonstersControllerRecycler::~MonstersControllerRecycler() { list_.SetAdapter(nullptr); }

void MonstersControllerRecycler::Start() {
    monsterArray = &n_.monsters.monsterList;
    for (const Monster& monster : *monsterArray) monsterList.push_back(&monster);
    list_.NotifyDataSetChanged();
    // Rows show translated names and labels, so a language switch redraws them.
    n_.phrases.OnLanguageChanged([this] { list_.NotifyDataSetChanged(); });
}

void MonstersControllerRecycler::OnShown() {
    // Set before the redraw, because BindCue compares each row's index with nearest_ to show the
    // marker.
    nearest_ = NearestToPlayer();
    list_.SetFocusIndex(nearest_);
    list_.NotifyDataSetChanged();
}

std::int32_t MonstersControllerRecycler::NearestToPlayer() {
    const std::int64_t level = n_.statsController.GetLevel();
    std::int32_t best = 0;
    for (std::size_t i = 0; i < monsterList.size(); ++i) {
        const std::int64_t gap = std::llabs(monsterList[i]->level - level);
        // Strictly smaller, so the earlier monster wins a tie: for a player at level 12, levels 10
        // and 14 are both 2 away and the first stays. An empty list skips the loop and gives 0.
        if (gap < std::llabs(monsterList[static_cast<std::size_t>(best)]->level - level)) {
            best = static_cast<std::int32_t>(i);
        }
    }
    return best;
}

void MonstersControllerRecycler::BindCue(MonsterButtonController& row, const Monster& monster, int index) {
    StatsController& stats = n_.statsController;
    const FightController::Payouts payouts = FightController::WorkOutPayouts(monster, 0, 0);
    row.SetReward(FormatPhrase(n_.phrases.Text("REWARD_EXP"), {GameManager::ChangeNumber(payouts.winExperience)}),
                  payouts.winGold);
    const FightController::Odds odds =
        FightController::WorkOutOdds(stats.GetAttack(), stats.GetDefence(), stats.GetLevel(), monster);
    const Danger danger = DangerCue::For(odds, monster.hp, stats.GetHp());
    row.SetDanger(n_.phrases.Text(DangerCue::PhraseKey(danger)), DangerCue::Colour(danger),
                  DangerCue::IconName(danger));
    row.monsterPicture.SetSprite(n_.portraits.SpriteOf(index));
    row.nearMarker.SetShown(index == nearest_);
}

void MonstersControllerRecycler::BindRow(Control& row, int index) {
    auto* button = dynamic_cast<MonsterButtonController*>(&row);
    const Monster* monster = n_.monsters.GetMonster(index);
    if (button == nullptr || monster == nullptr) return;
    button->Show(*monster, n_.phrases);
    BindCue(*button, *monster, index);
    // A row can be bound again to another monster; without this a tap would also run the listener
    // of the index it showed before.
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
    // Energy is spent and the fight counted before Battle runs; a player below kMinimumHealth is
    // sent to the "shaman" menu and keeps the energy.
    if (stats.GetHp() >= kMinimumHealth) {
        n_.menuController.GoToMenu("fight", false, false);
        stats.AddEnergy(-FightController::kFightEnergy);
        stats.AddFight();
        n_.fightController.Battle(index);
        return;
    }
    n_.menuController.GoToMenu("shaman", false, false);
}
