/*
 * Plays the game by itself over a number of days and records how levels, gold and win rates
 * develop. Run() alternates between Manage(), which heals, visits the ruins, works on the task and
 * spends gold, and stretches of auto-fight. Decisions come from the game's own stats, prices and
 * odds, while purchases, upgrades and heals go through taps on its screens. Time passes through
 * Advance(), which calls Observe() after each short step to book gold, note new levels and take
 * samples. ClosePopups() also books gold, so each action is counted before the next one.
 */
#include "tools/balance/BalanceSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include "combat/FightController.h"
#include "items/BsMiniGame.h"
#include "items/ItemSlot.h"
#include "items/UpgradeOffer.h"
#include "tools/balance/BattleOdds.h"

namespace {
constexpr double kSecondsPerHour = 3600;
constexpr double kHoursPerDay = 24;
constexpr const char* kDialogButton = "DialogPopup/DialogPopupBtn";
// Heals are paid in energy once a full heal costs more than this share of the gold (1/20).
constexpr std::int64_t kGoldHealShare = 20;
// Gold kept back from shopping: this many full heals.
constexpr std::int64_t kReserveHeals = 3;
// Upgrades may take this share of the spare gold at a time.
constexpr std::int64_t kUpgradeShare = 2;
// The backpack keeps this many slots free for ruins finds.
constexpr std::int32_t kFreeSlots = 5;
constexpr double kMiniGameSweep = BsMiniGame::kSweepSeconds;
// Virtual time between two looks at the player: short enough that one look sees at most one battle or heal.
constexpr double kObserveSeconds = 0.5;
// The auto-fight's cycle: one battle a second, one more second for each visit to the shaman.
constexpr double kSecondsPerFight = 1;
// Spending stops after this many purchases at a time, so the player gets back to fighting.
constexpr int kMostPurchases = 400;

// Widens attack before adding, so the sum is worked out in 64 bits.
std::int64_t Power(const Item& item) { return static_cast<std::int64_t>(item.attack) + item.deff; }

// Lowest and highest monster level around a player's level, both included. Up to kLowLevelLimit
// the window starts at 1; above it, it moves along with the player.
std::pair<std::int32_t, std::int32_t> Window(std::int32_t level) {
    if (level <= Monsters::kLowLevelLimit) return {1, level + Monsters::kLowLevelReach};
    return {level - Monsters::kWindowBelow, level + Monsters::kWindowAbove};
}

// Play starts in the morning so a day of play stays within one calendar day.
constexpr LocalDateTime kFirstMorning{2026, 3, 14, 8, 0, 0, 0};
// Virtual time runs in whole frames; this much short of a step counts as there.
constexpr double kTimeSlack = 1e-9;

HeadlessOptions HostOptions(std::uint32_t seed) {
    HeadlessOptions options;
    options.start = kFirstMorning;
    options.seed = seed;
    return options;
}
}  // namespace

BalanceSimulator::BalanceSimulator(const BalanceOptions& options)
    : options_(options), host_(HostOptions(options.seed)), trials_(options.seed) {}

// Counts only hours of play. With 2 days of 3 hours the horizon is 21600 seconds, and 75600
// seconds pass away from the game after each day.
void BalanceSimulator::Run() {
    host_.Boot();
    host_.StartGame();
    host_.Tap("TOSPopup/acceptBtn");
    const double horizon = options_.days * options_.hoursPerDay * kSecondsPerHour;
    const double awaySeconds = (kHoursPerDay - options_.hoursPerDay) * kSecondsPerHour;
    Observe();
    while (playSeconds_ < horizon) {
        // The horizon cuts the last day short when the hours don't come out even.
        const double dayEnd = std::min(horizon, playSeconds_ + options_.hoursPerDay * kSecondsPerHour);
        while (playSeconds_ < dayEnd) {
            Manage();
            StartAutoFight();
            // Managing takes play time as well, so the rest of the day may be zero or less by now;
            // Advance() then does nothing and the day ends.
            Advance(std::min(kManageSeconds, dayEnd - playSeconds_));
        }
        // Ends the fighting and books its gold before the restart.
        StopAutoFight();
        // A new day's start: offline energy and the daily reward.
        host_.Restart(awaySeconds);
    }
    // Records the final state, whether or not a regular sample was due.
    Sample();
}

// Returns copies, so later upgrades or swaps in the game don't change the list the caller holds.
std::vector<Item> BalanceSimulator::EquippedItems() {
    std::vector<Item> worn;
    for (const ItemRef& item : items().GetEquipped()) worn.push_back(*item);
    return worn;
}

void BalanceSimulator::Settle(double seconds) { Advance(seconds); }

// Splits the time into steps of at most half a second: 1.2 becomes 0.5, 0.5 and 0.2. The slack
// keeps rounding errors from adding a last, almost empty step.
void BalanceSimulator::Advance(double seconds) {
    const double end = playSeconds_ + seconds;
    while (playSeconds_ < end - kTimeSlack) {
        const double step = std::min(kObserveSeconds, end - playSeconds_);
        host_.Advance(step);
        // The clock moves before the look, so what Observe() records carries the time at the end
        // of the step.
        playSeconds_ += step;
        Observe();
    }
}

void BalanceSimulator::Observe() {
    TrackGold();
    const std::int32_t level = stats().GetLevel();
    if (level != level_) {
        // Several levels gained between two looks get the same time: going from 3 to 5 marks both
        // 4 and 5.
        for (std::int32_t l = level_ + 1; l <= level; ++l) levels_[l].reachedAt = playSeconds_;
        level_ = level;
    }
    if (playSeconds_ >= nextSample_) {
        Sample();
        nextSample_ += options_.sampleSeconds;
    }
}

// Tallies the logged fights by player level and adds up their gold for TrackGold(). The log is
// emptied at the end, so no fight is counted twice and the list stays short over a long run.
void BalanceSimulator::RecordFights() {
    for (const RecordedEvent& event : host_.analytics.events) {
        if (event.name != "fight") continue;
        const auto playerLevel = static_cast<std::int32_t>(event.Int("player_lvl").value_or(0));
        const auto monsterLevel = static_cast<std::int32_t>(event.Int("monster_lvl").value_or(0));
        const bool won = event.Text("result").value_or("") == "win";
        const std::int64_t gold = event.Int("gold").value_or(0);
        if (won) fightGoldWon_ += gold;
        // Compared on its own instead of using "not won", so a result that is neither win nor loss
        // moves no gold in the tally.
        if (event.Text("result").value_or("") == "lose") fightGoldLost_ += gold;
        LevelRecord& record = levels_[playerLevel];
        ++record.fights;
        record.wins += won ? 1 : 0;
        const auto [lowest, highest] = Window(playerLevel);
        // Fights outside the window still count in the level's totals, but only those inside it
        // enter the table by monster, which holds wins first and fights second.
        if (monsterLevel >= lowest && monsterLevel <= highest) {
            auto& tally = record.byMonster[event.Text("monster").value_or("")];
            tally.first += won ? 1 : 0;
            ++tally.second;
        }
    }
    host_.analytics.events.clear();
}

// Every change of gold since the last look: fight wins, sales, the ruins, tasks and the daily reward are earned; the
// shop, the blacksmith and the shaman are spent. The gold a lost fight takes is neither.
void BalanceSimulator::TrackGold() {
    RecordFights();
    const std::int64_t gold = stats().GetGold();
    // The change that fights don't explain. Gold going from 100 to 150 with 80 won and 10 lost
    // gives 150 - 100 - 80 + 10 = -20, so 80 is earned and 20 spent. Income and spending between
    // two looks would cancel out here, which is why each action is followed by a look.
    const std::int64_t rest = gold - lastGold_ - fightGoldWon_ + fightGoldLost_;
    goldEarned_ += fightGoldWon_ + std::max<std::int64_t>(0, rest);
    goldSpent_ += std::max<std::int64_t>(0, -rest);
    // Reset together with lastGold_ below, so the next look starts from this point and counts
    // nothing twice.
    fightGoldWon_ = fightGoldLost_ = 0;
    lastGold_ = gold;
}

void BalanceSimulator::Sample() {
    // Brings the totals up to date first, so the gold and the sums in one sample belong to the
    // same moment.
    TrackGold();
    samples_.push_back({playSeconds_, stats().GetLevel(), stats().GetGold(), stats().GetAttack(), stats().GetDefence(),
                        stats().GetFights(), Challenge(), goldEarned_, goldSpent_});
}

// Measures the player against the whole monster list at full health: the highest level that falls
// in one hit, the highest level still beaten often enough, and how a fight goes against the
// monster closest in level.
ChallengeFigures BalanceSimulator::Challenge() {
    ChallengeFigures figures;
    const std::int32_t level = stats().GetLevel();
    const std::int64_t health = stats().GetMaxHp();
    const Monster* nearest = nullptr;
    for (const Monster& m : scene().monsters.GetMonsterList()) {
        const auto odds = FightController::WorkOutOdds(stats().GetAttack(), stats().GetDefence(), level, m);
        if (BattleOdds::OneHit(odds, m.hp)) figures.oneHitLevel = std::max(figures.oneHitLevel, m.level);
        // The level is compared first, so the odds are judged only for monsters that could raise
        // the frontier.
        if (m.level > figures.frontierLevel && BattleOdds::Judge(odds, m.hp, health).win >= kWinTarget)
            figures.frontierLevel = m.level;
        // On equal distance the monster that comes first in the list stays.
        if (nearest == nullptr || std::abs(m.level - level) < std::abs(nearest->level - level)) nearest = &m;
    }
    // With an empty list the figures keep their defaults.
    if (nearest != nullptr) {
        const auto odds = FightController::WorkOutOdds(stats().GetAttack(), stats().GetDefence(), level, *nearest);
        const BattleChances chances = BattleOdds::Judge(odds, nearest->hp, health);
        figures.hitsAtLevel = chances.medianHits;
        figures.winRateAtLevel = chances.win;
    }
    return figures;
}

// Hides both popups and books the gold of the action just finished. Without that, a sale followed
// by a purchase would show only as their difference.
void BalanceSimulator::ClosePopups() {
    scene().menuController.HideInfoPopup();
    scene().menuController.HideDialogPopup();
    TrackGold();
}

void BalanceSimulator::Open(const std::string& menu) {
    ClosePopups();
    scene().menuController.GoToMenu(menu, false, true);
    // Gives the menu change time to finish before the caller taps anything on the new screen.
    Settle();
}

// Safe to call when no auto-fight runs: the button is tapped only if one does, and the popups are
// closed either way.
void BalanceSimulator::StopAutoFight() {
    if (scene().combat->autoFightController.IsRunning()) host_.Tap("AutoGUI/stopBtn");
    ClosePopups();
}

// The order matters. The heal type is set before Heal() reads it, the ruins come before selling
// because their finds fill the backpack, and the best items are put on before the weakest are
// sold. The second Heal() makes up for health lost in between, since StartAutoFight() refuses to
// begin with none.
void BalanceSimulator::Manage() {
    StopAutoFight();
    ChooseHealType();
    Heal();
    EnterRuins();
    WorkOnTask();
    EquipBest();
    SellJunk();
    if (options_.strategy == BalanceStrategy::greedy) {
        SpendForPower();
    } else {
        BuyBest();
        Upgrade();
    }
    Heal();
    ClosePopups();
}

// Three heals from zero to full health: at 50 gold for a full heal, 150 stay out of reach of
// shopping and upgrades.
std::int64_t BalanceSimulator::GoldReserve() {
    return kReserveHeals * ShamanController::PricesFor(0, stats().GetMaxHp()).goldCost;
}

void BalanceSimulator::ChooseHealType() {
    const std::int64_t fullHeal = ShamanController::PricesFor(0, stats().GetMaxHp()).goldCost;
    // With a full heal at 10 gold, a purse of 199 switches to energy and one of 200 stays with
    // gold.
    const bool energy = fullHeal * kGoldHealShare > stats().GetGold();
    // Toggles only on a real change, so a repeated choice doesn't go through the game again.
    if (energy != stats().GetHealType()) stats().ToggleHealType(energy);
}

// Makes one attempt. Gold is used when it is the chosen type and covers the cost; otherwise energy
// is used if there is enough, even with gold chosen. If neither will do, health stays as it is, so
// callers check it again.
void BalanceSimulator::Heal() {
    if (stats().GetHp() >= stats().GetMaxHp()) return;
    Open("shaman");
    ShamanController& shaman = scene().combat->shamanController;
    if (stats().GetGold() >= shaman.GetGoldCost() && !stats().GetHealType())
        host_.Tap("ShamanGUI/goldBtn");
    else if (stats().GetEnergy() >= shaman.GetEnergyCost())
        host_.Tap("ShamanGUI/energyBtn");
    ClosePopups();
}

void BalanceSimulator::EnterRuins() {
    // The loop relies on each visit using up energy or a free slot.
    while (options_.ruins && stats().GetEnergy() >= kRuinsEnergy && items().EmptySlots() > 0) {
        // A visit can take all health. Without a heal that works, the visits end here instead of
        // being tried again and again.
        if (stats().GetHp() <= 0) Heal();
        if (stats().GetHp() <= 0) return;
        Open("quests");
        host_.Tap("QuestsGUI/ruinsBtn");
        ClosePopups();
    }
}

// Puts on one stronger item at a time and starts the scan over, because a swap changes the
// backpack and with it the positions. The scan stops at kMaxChildren, as only that many slots can
// be tapped.
void BalanceSimulator::EquipBest() {
    Open("eq");
    for (bool changed = true; changed;) {
        changed = false;
        const auto& backpack = items().GetInventory();
        for (std::size_t i = 0; i < backpack.size() && i < BackpackController::kMaxChildren; ++i) {
            const Item& candidate = *backpack[i];
            if (candidate.min_lvl > stats().GetLevel()) continue;
            const std::int32_t worn = items().GetEqItemByType(candidate.type);
            // A negative index means that nothing of this type is worn. Items of equal power are
            // left alone, otherwise two of them would be swapped for ever.
            if (worn >= 0 && Power(*items().GetEquipped()[static_cast<std::size_t>(worn)]) >= Power(candidate))
                continue;
            // Keeps its own reference to the item, since after the taps position i may hold
            // something else.
            const ItemRef chosen = backpack[i];
            host_.Tap(host_.At("EQGUI/backpack").Children().at(i)->Path());
            host_.Tap(kDialogButton);
            ClosePopups();
            const auto& equipped = items().GetEquipped();
            // If the item is not worn after the taps, another round would pick it again without
            // end, so the method gives up.
            if (std::find(equipped.begin(), equipped.end(), chosen) == equipped.end()) return;
            changed = true;
            break;
        }
    }
}

// Sells the weakest items until kFreeSlots slots are free. Items with the task item's name are
// spared, as WorkOnTask() needs them.
void BalanceSimulator::SellJunk() {
    if (items().EmptySlots() >= kFreeSlots) return;
    Open("shop");
    while (items().EmptySlots() < kFreeSlots && !items().GetInventory().empty()) {
        const auto& backpack = items().GetInventory();
        const std::string task = stats().GetCurrentTaskItem();
        // The backpack's size stands for "none found yet".
        std::size_t weakest = backpack.size();
        for (std::size_t i = 0; i < backpack.size() && i < BackpackController::kMaxChildren; ++i) {
            if (backpack[i]->name == task) continue;
            if (weakest == backpack.size() || Power(*backpack[i]) < Power(*backpack[weakest])) weakest = i;
        }
        // Only items for the task are within reach, so there is nothing to sell.
        if (weakest == backpack.size()) return;
        const std::size_t before = backpack.size();
        host_.Tap(host_.At("ShopGUI/backpack").Children().at(weakest)->Path());
        host_.Tap(kDialogButton);
        ClosePopups();
        // An unchanged count means the sale did not go through; going on would tap the same slot
        // for ever.
        if (items().GetInventory().size() == before) return;
    }
}

namespace {
struct Raised {
    // 0 when the item never gets past the bar.
    std::int64_t gold = 0;
    std::int64_t power = 0;
};

// Gold to buy a fresh copy of a catalogue item and take it past the given power, and the power it then has.
Raised RaiseToBeat(const Item& entry, std::int64_t bar) {
    // Works on a copy, so the trial upgrades leave the catalogue entry as it is.
    auto copy = std::make_shared<Item>(entry);
    std::int64_t gold = entry.price;
    // Power has to exceed the bar, not just reach it. An item of price 100 and power 10 with two
    // upgrades of +2 for 30 and 40 meets a bar of 12 after the first, but passes it only with the
    // second: 170 gold, power 14.
    while (Power(*copy) <= bar) {
        // The empty result has gold 0, which callers read as "cannot beat the bar".
        if (UpgradeOffer::IsMaxed(*copy)) return {};
        const UpgradeOffer offer = UpgradeOffer::For(0, copy);
        gold += offer.upgradePrice;
        copy->level = offer.upgradedLevel;
        copy->attack = offer.upgradedAttack;
        copy->deff = offer.upgradedDeff;
        copy->price = offer.upgradedPrice;
    }
    return {gold, Power(*copy)};
}
}  // namespace

std::int64_t BalanceSimulator::GoldToBeat(const Item& entry, std::int64_t bar) { return RaiseToBeat(entry, bar).gold; }

// Buys or upgrades, one step at a time, whatever adds the most power for its gold.
void BalanceSimulator::SpendForPower() {
    struct Purchase {
        std::size_t index = 0;
        std::int64_t gold = 0;
        std::int64_t gain = 0;
    };
    const ItemList& catalogue = items().GetItemArray();
    auto wornPower = [&](int type) {
        const std::int32_t worn = items().GetEqItemByType(static_cast<ItemType>(type));
        // -1 for an empty slot, so that even an item of power 0 counts as better than nothing.
        return worn >= 0 ? Power(*items().GetEquipped()[static_cast<std::size_t>(worn)]) : std::int64_t{-1};
    };
    auto offers = [&] {
        std::vector<Purchase> found;
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const Item& item = catalogue[i];
            if (item.min_lvl > stats().GetLevel()) continue;
            const std::int64_t bar = wornPower(static_cast<int>(item.type));
            const Raised raised = RaiseToBeat(item, bar);
            // The bar is raised to 0 for the gain: an item of power 4 for an empty slot gains 4,
            // not 5.
            if (raised.gold > 0) found.push_back({i, raised.gold, raised.power - std::max<std::int64_t>(bar, 0)});
        }
        return found;
    };
    std::vector<Purchase> shop = offers();
    for (int step = 0; step < kMostPurchases; ++step) {
        // Worked out again on each step, since every purchase changes the gold.
        const std::int64_t spare = stats().GetGold() - GoldReserve();
        double bestRatio = 0;
        const Purchase* buy = nullptr;
        ItemRef upgrade;
        for (const Purchase& p : shop) {
            const double ratio = static_cast<double>(p.gain) / static_cast<double>(p.gold);
            // The ratio starts at 0 and has to be beaten, so an offer without gain is never
            // chosen.
            if (p.gold <= spare && items().EmptySlots() > 0 && ratio > bestRatio) {
                bestRatio = ratio;
                buy = &p;
            }
        }
        for (const ItemRef& item : items().GetEquipped()) {
            if (UpgradeOffer::IsMaxed(*item)) continue;
            const UpgradeOffer offer = UpgradeOffer::For(0, item);
            const std::int64_t gain = offer.upgradedAttack - item->attack + offer.upgradedDeff - item->deff;
            if (gain <= 0 || offer.upgradePrice > spare) continue;
            // Counts a free upgrade as costing 1, which avoids dividing by zero.
            const double ratio = static_cast<double>(gain) / static_cast<double>(std::max<std::int64_t>(1, offer.upgradePrice));
            if (ratio > bestRatio) {
                bestRatio = ratio;
                upgrade = item;
                // Drops the purchase found above, so at most one of the two is carried out in a
                // step.
                buy = nullptr;
            }
        }
        if (upgrade) {
            Open("blacksmith");
            // The slots for worn items are ordered by the item type's number.
            const auto slot = static_cast<std::size_t>(upgrade->type);
            if (!UpgradeAt(host_.At("BlacksmithGUI/equipped").Children().at(slot)->Path())) return;
            EquipBest();
            continue;
        }
        if (buy == nullptr) return;
        // Read before the purchase, so RaiseBought() measures the new item against the one worn
        // now.
        const std::int64_t bar = wornPower(static_cast<int>(catalogue[buy->index].type));
        Open("shop");
        // The shop grid follows the catalogue's order, so the catalogue index is also the slot.
        host_.Tap(host_.At("ShopGUI/shopGrid").Children().at(buy->index)->Path());
        host_.Tap(kDialogButton);
        ClosePopups();
        RaiseBought(items().GetInventory().back(), bar);
        EquipBest();
        shop = offers();
    }
}

// Looks once for each item type and buys the item with the highest level requirement that the
// player meets and that can beat the worn one within the budget. Equipping waits until all types
// are done.
void BalanceSimulator::BuyBest() {
    const ItemList& catalogue = items().GetItemArray();
    for (int type = 0; type < kItemTypeCount; ++type) {
        const std::int32_t worn = items().GetEqItemByType(static_cast<ItemType>(type));
        const std::int64_t bar = worn >= 0 ? Power(*items().GetEquipped()[static_cast<std::size_t>(worn)]) : -1;
        // Half of what is left above the reserve: with 1000 gold and a reserve of 200 that is 400.
        // Worked out for each type, because earlier purchases have used up gold.
        const std::int64_t spare = (stats().GetGold() - GoldReserve()) / kUpgradeShare;
        std::size_t best = catalogue.size();
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const Item& item = catalogue[i];
            if (static_cast<int>(item.type) != type || item.min_lvl > stats().GetLevel()) continue;
            const std::int64_t gold = GoldToBeat(item, bar);
            // Zero means the item cannot beat the bar even when fully upgraded.
            if (gold <= 0 || gold > spare) continue;
            if (best == catalogue.size() || item.min_lvl > catalogue[best].min_lvl) best = i;
        }
        if (best == catalogue.size() || items().EmptySlots() <= 0) continue;
        Open("shop");
        host_.Tap(host_.At("ShopGUI/shopGrid").Children().at(best)->Path());
        host_.Tap(kDialogButton);
        ClosePopups();
        RaiseBought(items().GetInventory().back(), bar);
    }
    EquipBest();
}

// Upgrades a bought item in the backpack until it beats the worn one.
void BalanceSimulator::RaiseBought(const ItemRef& item, std::int64_t bar) {
    Open("blacksmith");
    auto& backpack = items().GetInventory();
    while (Power(*item) <= bar && !UpgradeOffer::IsMaxed(*item)) {
        const auto position =
            static_cast<std::size_t>(std::find(backpack.begin(), backpack.end(), item) - backpack.begin());
        // Only the first kMaxChildren positions have a slot that can be tapped.
        if (position >= backpack.size() || position >= BackpackController::kMaxChildren) return;
        // An upgrade may use all gold above the reserve, but not the reserve itself.
        if (UpgradeOffer::For(0, item).upgradePrice > stats().GetGold() - GoldReserve()) return;
        if (!UpgradeAt(host_.At("BlacksmithGUI/backpack").Children().at(position)->Path())) return;
        Open("blacksmith");
    }
}

// Returns true once the offer has been confirmed, which doesn't mean the upgrade worked; callers
// look at the item for that. It returns false when the tap opened no dialog, so that their loops
// end.
bool BalanceSimulator::UpgradeAt(const std::string& slotPath) {
    host_.Tap(slotPath);
    if (!host_.IsOpen("DialogPopup")) return false;
    host_.Tap(kDialogButton);
    // The mini-game doesn't have to open after each confirmation, so it is played only when it is
    // there.
    if (host_.IsOpen("BSMiniGame")) {
        // The player stops the sweeping slider somewhere in its sweep.
        Settle(std::uniform_real_distribution<double>(0.0, kMiniGameSweep)(trials_));
        host_.Tap("BSMiniGame/stopBtn");
    }
    ClosePopups();
    host_.At("blacksmithStatus").SetShown(false);
    return true;
}

// Upgrades the cheapest worn item again and again. The prices are compared anew each round, since
// an upgrade changes the next price.
void BalanceSimulator::Upgrade() {
    Open("blacksmith");
    while (true) {
        const auto& equipped = items().GetEquipped();
        ItemRef cheapest;
        std::int64_t cost = 0;
        for (const ItemRef& item : equipped) {
            if (UpgradeOffer::IsMaxed(*item)) continue;
            const std::int64_t price = UpgradeOffer::For(0, item).upgradePrice;
            if (!cheapest || price < cost) {
                cheapest = item;
                cost = price;
            }
        }
        // With 500 gold above the reserve, an upgrade for 250 still goes ahead and one for 251
        // doesn't.
        if (!cheapest || cost * kUpgradeShare > stats().GetGold() - GoldReserve()) return;
        const auto slot = static_cast<std::size_t>(cheapest->type);
        if (!UpgradeAt(host_.At("BlacksmithGUI/equipped").Children().at(slot)->Path())) return;
        Open("blacksmith");
    }
}

// Moves the task on by what is possible now: buys the item, raises it to the wanted level or hands
// the task in. After buying it returns, and the next Manage() finds the item in the backpack and
// goes on from there.
void BalanceSimulator::WorkOnTask() {
    const std::string name = stats().GetCurrentTaskItem();
    const std::int32_t level = stats().GetCurrentTaskItemLevel();
    const Item* entry = items().GetItemByName(name);
    if (entry == nullptr) return;
    auto& backpack = items().GetInventory();
    auto owned = std::find_if(backpack.begin(), backpack.end(),
                              [&](const ItemRef& item) { return item->name == name && item->level <= level; });
    if (owned == backpack.end()) {
        if (entry->price > (stats().GetGold() - GoldReserve()) / kUpgradeShare || items().EmptySlots() <= 0) return;
        Open("shop");
        // The entry points into the catalogue's own array, so the distance from its start is the
        // index in the shop grid.
        const auto index = static_cast<std::size_t>(entry - items().GetItemArray().data());
        host_.Tap(host_.At("ShopGUI/shopGrid").Children().at(index)->Path());
        host_.Tap(kDialogButton);
        ClosePopups();
        return;
    }
    // Copied, because the iterator points into the backpack, which upgrades may change.
    ItemRef item = *owned;
    Open("blacksmith");
    while (item->level < level) {
        const std::int64_t cost = UpgradeOffer::For(0, item).upgradePrice;
        if (cost * kUpgradeShare > stats().GetGold() - GoldReserve()) return;
        const auto position =
            static_cast<std::size_t>(std::find(backpack.begin(), backpack.end(), item) - backpack.begin());
        // If the item is no longer in the backpack, the search ends at its size and the work stops
        // here.
        if (position >= backpack.size() || position >= BackpackController::kMaxChildren) return;
        if (!UpgradeAt(host_.At("BlacksmithGUI/backpack").Children().at(position)->Path())) return;
        Open("blacksmith");
    }
    // The item is ready but kills are still needed, so it stays in the backpack until a later
    // call.
    if (stats().GetCurrentTaskKills() < stats().GetCurrentTaskMonstersCount()) return;
    Open("quests");
    host_.Tap("QuestsGUI/completeTaskBtn");
    ClosePopups();
}

// Estimates the chance to win by fighting kTrialBattles battles with random hits. Hits are drawn
// evenly between lowest and highest, with negative bounds raised to 0, and rounded to whole
// points.
double BalanceSimulator::WinChance(const Monster& monster, std::int64_t health) {
    const auto odds =
        FightController::WorkOutOdds(stats().GetAttack(), stats().GetDefence(), stats().GetLevel(), monster);
    std::uniform_real_distribution<float> playerHit(static_cast<float>(std::max<std::int64_t>(0, odds.player.lowest)),
                                                    static_cast<float>(std::max<std::int64_t>(0, odds.player.highest)));
    std::uniform_real_distribution<float> monsterHit(
        static_cast<float>(std::max<std::int64_t>(0, odds.monster.lowest)),
        static_cast<float>(std::max<std::int64_t>(0, odds.monster.highest)));
    int wins = 0;
    for (int trial = 0; trial < kTrialBattles; ++trial) {
        std::int64_t mine = health;
        std::int64_t theirs = monster.hp;
        // The player strikes on even turns and so goes first. A battle that reaches kMaxTurns with
        // both alive doesn't count as won.
        for (int turn = 0; turn < FightController::kMaxTurns && mine > 0 && theirs > 0; ++turn) {
            if (turn % 2 == 0)
                theirs -= std::llround(playerHit(trials_));
            else
                mine -= std::llround(monsterHit(trials_));
        }
        wins += theirs <= 0 ? 1 : 0;
    }
    return static_cast<double>(wins) / kTrialBattles;
}

// Chances are judged at the health where the auto-fight would heal, not at full health, so a
// chosen monster suits the weak moments too. At least 1, because with 0 each trial battle would be
// over before it starts.
std::int64_t BalanceSimulator::FightingHealth() {
    const std::int64_t threshold = AutoFightController::HealThreshold(stats().GetMaxHp(), stats().GetAutoHealValue());
    return std::max<std::int64_t>(threshold, 1);
}

double BalanceSimulator::ExperiencePenalty() {
    const std::int64_t nextLevel = scene().experienceController.GetNextLevelExperience();
    // Only the penalty is read from the payouts, so an empty monster is enough to ask for it.
    return static_cast<double>(FightController::WorkOutPayouts(Monster{}, 0, nextLevel).experiencePenalty);
}

// The best-scoring monster among those beaten nine times in ten, else the one beaten most often.
std::int32_t BalanceSimulator::PickMonster(const std::function<std::optional<Judged>(const Monster&)>& judge) {
    const MonstersList& list = scene().monsters.GetMonsterList();
    std::int32_t best = -1;
    double bestScore = -1;
    // Index 0 is also the answer when the judge turns down every monster.
    std::int32_t safest = 0;
    double safestChance = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::optional<Judged> judged = judge(list[i]);
        // No judgement means the monster is left out, both as best and as safest.
        if (!judged) continue;
        if (judged->chance > safestChance) {
            safestChance = judged->chance;
            safest = static_cast<std::int32_t>(i);
        }
        // With chances of 0.95, 0.92 and 0.5 and scores of 10, 30 and 99, the second is picked:
        // the third pays most but is lost too often.
        if (judged->chance >= kWinTarget && judged->score > bestScore) {
            bestScore = judged->score;
            best = static_cast<std::int32_t>(i);
        }
    }
    return best >= 0 ? best : safest;
}

std::int32_t BalanceSimulator::ChooseMonster() {
    const std::int64_t health = FightingHealth();
    const auto [lowest, highest] = Window(stats().GetLevel());
    const std::string taskMonster = stats().GetCurrentTaskMonster();
    const bool wantKills = stats().GetCurrentTaskKills() < stats().GetCurrentTaskMonstersCount();
    const double penalty = ExperiencePenalty();
    // The bounds are captured by copy under new names, since before C++20 a lambda cannot capture
    // structured bindings.
    return PickMonster([&, low = lowest, high = highest](const Monster& m) -> std::optional<Judged> {
        if (m.level < low || m.level > high) return std::nullopt;
        const double chance = WinChance(m, health);
        // A lost fight takes a share of the level's experience, often more than many wins give.
        double score = chance * m.exp - (1 - chance) * penalty;
        // While kills are needed, the task's monster counts double. At a chance of 0.9, 50
        // experience and a penalty of 100 the score is 45 - 10 = 35, which becomes 70.
        if (wantKills && m.name == taskMonster) score *= 2;
        return Judged{chance, score};
    });
}

// Any monster of the list: the most experience per second of play.
std::int32_t BalanceSimulator::ChooseMostPaying() {
    const std::int64_t health = FightingHealth();
    // The damage that one visit to the shaman makes good, from the heal threshold up to full
    // health. At least 1, as it is a divisor below.
    const auto healable = static_cast<double>(std::max<std::int64_t>(1, stats().GetMaxHp() - health));
    const std::int64_t nextLevel = scene().experienceController.GetNextLevelExperience();
    const double penalty = ExperiencePenalty();
    return PickMonster([&](const Monster& m) -> std::optional<Judged> {
        const auto odds =
            FightController::WorkOutOdds(stats().GetAttack(), stats().GetDefence(), stats().GetLevel(), m);
        const BattleChances chances = BattleOdds::Judge(odds, m.hp, health);
        const auto experience = static_cast<double>(FightController::WorkOutPayouts(m, 0, nextLevel).winExperience);
        // Adds the share of a heal that each battle uses up: 30 expected damage with 60 healable
        // makes 1.5 seconds for a battle.
        const double seconds = kSecondsPerFight * (1 + chances.expectedDamage / healable);
        return Judged{chances.win, (chances.win * experience - (1 - chances.win) * penalty) / seconds};
    });
}

// Picks a monster for the current strategy and starts the auto-fight on it. Without health it does
// nothing, and the time until the next Manage() passes without fights.
void BalanceSimulator::StartAutoFight() {
    if (stats().GetHp() <= 0) return;
    const std::int32_t id = options_.strategy == BalanceStrategy::greedy ? ChooseMostPaying() : ChooseMonster();
    if (stats().GetEnergy() < FightController::kFightEnergy) {
        // Too little energy for a single fight: lets a second pass and leaves it to the next round
        // to try again.
        Settle(1.0);
        return;
    }
    // The monster has to be chosen first and the fight screen given time to open, because the auto
    // button is on that screen.
    scene().combat->monstersList.OnMonsterTapped(id);
    Settle();
    host_.Tap("FightGUI/autoBtn");
}
