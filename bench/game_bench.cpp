// The game's own work on the real SQLite store and data files, each beside the
// floor it stands on: a battle and an auto-fight step, the inventory save with
// its durable write, the cloud record, and how they grow with the items held.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/EncryptorDecryptor.h"
#include "core/ExperienceController.h"
#include "core/GameManager.h"
#include "host/common/JsonlAnalytics.h"
#include "host/common/StdRandom.h"
#include "host/headless/HeadlessHost.h"
#include "items/Item.h"
#include "online/SaveObject.h"
#include "platform/PhraseFormat.h"
#include "scene/CombatScene.h"

namespace {
constexpr std::int32_t kTopLevel = 3000;
constexpr std::int64_t kEndlessHealth = 1'000'000'000'000'000;
// A monster that neither side can kill in 100 turns, so every battle plays them all.
constexpr std::int32_t kEndlessMonster = 0;
// One that the player beats in a few hits, so auto-fight keeps cycling.
constexpr std::int32_t kEasyMonster = 1;
constexpr std::int32_t kEnoughEnergy = 500;
constexpr std::int64_t kEnoughGold = 1'000'000'000;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kSampledAutoFightSeconds = 600.0;

GameContent BenchContent() {
    GameContent content = HeadlessHost::ProjectContent();
    content.monsters.insert(content.monsters.begin(),
                            {{"Stone Golem", 1, kEndlessHealth, 1, 0, 1, 1}, {"Rat", 1, 12, 1, 0, 5, 8}});
    return content;
}

struct Game {
    HeadlessHost host;
    Game() {
        host.Boot(BenchContent());
        host.scene().statsController.AcceptTOS(true);
        host.StartGame();
        host.Advance(4.0);
        host.scene().menuController.HideInfoPopup();
    }
    StatsController& stats() { return host.scene().statsController; }
    Items& items() { return host.scene().items; }
    FightController& fight() { return host.scene().combat->fightController; }
    AutoFightController& autoFight() { return host.scene().combat->autoFightController; }
};

Game& Shared() {
    static Game game;
    return game;
}

// Durable commits per iteration, the figure a batch of writes brings down to one.
void ReportCommits(benchmark::State& state, std::int64_t commits) {
    state.counters["commits"] = benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kAvgIterations);
}

// --- Battle: 100 turns with the whole log, against the log alone and one durable commit.

void BM_Battle100Turns(benchmark::State& state) {
    Game& game = Shared();
    game.stats().SetHp(kEndlessHealth);
    const std::int64_t commits = game.host.store->CommitCount();
    for (auto _ : state) game.fight().Battle(kEndlessMonster);
    ReportCommits(state, game.host.store->CommitCount() - commits);
    state.counters["log_bytes"] = static_cast<double>(game.host.Text("FightGUI/battleLog").size());
}
BENCHMARK(BM_Battle100Turns)->Unit(benchmark::kMicrosecond);

// The battle's own work: the same battles with their commits held in one open
// batch, so the durable commit (the floor below) is left out of the figure.
void BM_Battle100TurnsCommitApart(benchmark::State& state) {
    Game& game = Shared();
    game.stats().SetHp(kEndlessHealth);
    const std::int64_t commits = game.host.store->CommitCount();
    {
        const PreferenceBatch held(*game.host.store);
        for (auto _ : state) game.fight().Battle(kEndlessMonster);
    }
    ReportCommits(state, game.host.store->CommitCount() - commits);
}
BENCHMARK(BM_Battle100TurnsCommitApart)->Unit(benchmark::kMicrosecond);

// The floor: 100 random hits, each put in compact form into the log line.
void BM_FloorBattleLogOnly(benchmark::State& state) {
    StdRandom random(1);
    const OnePlacePhrase youDeal(Shared().host.scene().phrases.Text("YOU_DEAL"));
    for (auto _ : state) {
        std::string log;
        for (std::int32_t turn = 0; turn < FightController::kMaxTurns; ++turn) {
            if (turn > 0) log += "\n";
            const std::int64_t hit = static_cast<std::int64_t>(random.RangeFloat(800.0f, 1250.0f));
            youDeal.AppendTo(log, GameManager::ChangeNumber(hit));
        }
        benchmark::DoNotOptimize(log);
    }
}
BENCHMARK(BM_FloorBattleLogOnly)->Unit(benchmark::kMicrosecond);

// The floor: one changed value made durable, as every battle must do at least once.
void BM_FloorOneDurableCommit(benchmark::State& state) {
    SqlitePreferenceStore& store = *Shared().host.store;
    const std::int64_t commits = store.CommitCount();
    std::int32_t value = 0;
    for (auto _ : state) store.SetInt("bench-floor", ++value);
    ReportCommits(state, store.CommitCount() - commits);
}
BENCHMARK(BM_FloorOneDurableCommit)->Unit(benchmark::kMicrosecond);

// --- Auto-fight: one step of the cycle, the slides between steps left out.

void BM_AutoFightStep(benchmark::State& state) {
    Game& game = Shared();
    game.stats().SetHp(game.stats().GetMaxHp());
    game.stats().SetGold(kEnoughGold);
    game.host.scene().menuController.GoToMenu("monsters");
    game.host.Advance(1.0);
    game.autoFight().StartFight(kEasyMonster);
    std::int64_t commits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.stats().SetEnergy(kEnoughEnergy);
        game.host.Advance(AutoFightController::kWaitTime - Scheduler::kFrameSeconds);
        const std::int64_t before = game.host.store->CommitCount();
        state.ResumeTiming();
        game.autoFight().Battle();
        commits += game.host.store->CommitCount() - before;
    }
    ReportCommits(state, commits);
    game.autoFight().StopFight();
    game.host.Advance(1.0);
}
BENCHMARK(BM_AutoFightStep)->Unit(benchmark::kMicrosecond);

// --- Experience at the top level, against a plain sum over the table.

void BM_GetTotalExperienceAtTopLevel(benchmark::State& state) {
    Game& game = Shared();
    const std::int32_t level = game.stats().GetLevel();
    game.stats().SetLevel(kTopLevel);
    for (auto _ : state) benchmark::DoNotOptimize(game.host.scene().experienceController.GetTotalExperience());
    game.stats().SetLevel(level);
}
BENCHMARK(BM_GetTotalExperienceAtTopLevel);

void BM_FloorSumOfTable(benchmark::State& state) {
    const auto& table = Shared().host.scene().experienceController.Table();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::int32_t level = 1; level < kTopLevel; ++level) sum += table[static_cast<std::size_t>(level)];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FloorSumOfTable);

// --- Inventory save with its durable write, and how it grows.

std::vector<ItemRef> SomeItems(Game& game, std::int64_t count) {
    std::vector<ItemRef> list;
    const auto catalogue = game.items().GetItemList();
    for (std::int64_t i = 0; i < count; ++i) {
        list.push_back(std::make_shared<Item>(*catalogue[static_cast<std::size_t>(i) % catalogue.size()]));
    }
    return list;
}

// Items counts beyond the backpack's 50 slots only show the growth.
void BM_InventorySave(benchmark::State& state) {
    Game& game = Shared();
    std::vector<ItemRef>& backpack = game.items().GetInventory();
    const std::vector<ItemRef> kept = backpack;
    backpack = SomeItems(game, state.range(0));
    for (auto _ : state) game.items().SaveInventory();
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(game.host.DataDir() + "/Inventory.dat"));
    backpack = kept;
    game.items().SaveInventory();
}
BENCHMARK(BM_InventorySave)->Arg(1)->Arg(10)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// The floor: the durable write alone of the same bytes.
void BM_FloorDurableWrite(benchmark::State& state) {
    Game& game = Shared();
    const std::string text = EncryptorDecryptor::Encrypt(InventoryToJson(SomeItems(game, state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(game.host.files->Write("FloorWrite.dat", text));
    state.counters["file_bytes"] = static_cast<double>(text.size());
    game.host.files->Delete("FloorWrite.dat");
}
BENCHMARK(BM_FloorDurableWrite)->Arg(50)->Unit(benchmark::kMicrosecond);

// The cloud record as the silent save builds it: both inventory files and the stats.
void BM_CloudSaveRecord(benchmark::State& state) {
    Game& game = Shared();
    std::vector<ItemRef>& backpack = game.items().GetInventory();
    const std::vector<ItemRef> kept = backpack;
    backpack = SomeItems(game, state.range(0));
    game.items().SaveInventory();
    std::string json;
    for (auto _ : state) {
        SaveObject record;
        record.backpack = game.items().LoadInventoryToString();
        record.equipped = game.items().LoadEquippedInventoryToString();
        record.level = game.stats().GetLevel();
        record.hp = game.stats().GetHp();
        record.energy = game.stats().GetEnergy();
        record.gold = game.stats().GetGold();
        record.exp = game.stats().GetExp();
        json = SaveObjectToJson(record);
        benchmark::DoNotOptimize(json);
    }
    state.counters["record_bytes"] = static_cast<double>(json.size());
    backpack = kept;
    game.items().SaveInventory();
}
BENCHMARK(BM_CloudSaveRecord)->Arg(1)->Arg(10)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// --- Analytics over a day of auto-fight: the events of ten minutes of the real
// cycle, written out as often as a day holds, must leave both files within the cap.

void BM_AnalyticsDayOfAutoFight(benchmark::State& state) {
    Game& game = Shared();
    game.stats().SetHp(game.stats().GetMaxHp());
    game.stats().SetGold(kEnoughGold);
    game.host.analytics.events.clear();
    game.host.scene().menuController.GoToMenu("monsters");
    game.host.Advance(1.0);
    game.autoFight().StartFight(kEasyMonster);
    game.host.Advance(kSampledAutoFightSeconds);
    game.autoFight().StopFight();
    game.host.Advance(1.0);
    const std::vector<RecordedEvent> sample = game.host.analytics.events;
    const auto repeats = static_cast<std::int64_t>(kSecondsPerDay / kSampledAutoFightSeconds);

    const std::string path = game.host.DataDir() + "/analytics_day.jsonl";
    std::uintmax_t written = 0;
    for (auto _ : state) {
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".1");
        JsonlAnalytics analytics(path);
        for (std::int64_t i = 0; i < repeats; ++i) {
            for (const RecordedEvent& event : sample) {
                analytics.LogEvent(event.name, event.parameters);
                written += JsonlAnalytics::EventLine(event.name, event.parameters).size();
            }
        }
    }
    const auto cap = static_cast<double>(JsonlAnalytics::kDefaultCapBytes);
    state.counters["events_per_day"] = static_cast<double>(sample.size() * static_cast<std::size_t>(repeats));
    state.counters["written_bytes"] = static_cast<double>(written) / static_cast<double>(state.iterations());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.counters["rotated_bytes"] = static_cast<double>(std::filesystem::file_size(path + ".1"));
    state.counters["cap_bytes"] = cap;
    if (std::filesystem::file_size(path) > cap || std::filesystem::file_size(path + ".1") > cap) {
        state.SkipWithError("the analytics file grew past its cap");
    }
}
BENCHMARK(BM_AnalyticsDayOfAutoFight)->Iterations(1)->Unit(benchmark::kMillisecond);
}
