// Whole-path costs of the player record against the floors they stand on:
// a bare prepared SQLite point read, the key digest and the unscramble.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>

#include "core/EncryptorDecryptor.h"
#include "core/ExperienceController.h"
#include "core/GameManager.h"
#include "core/ProtectedPreferences.h"
#include "host/headless/HeadlessHost.h"

namespace {
// Booting and starting the game happen in the constructor, so whoever holds a fixture has a
// running game.
struct Fixture {
    HeadlessHost host;
    Fixture() {
        host.Boot();
        host.StartGame();
    }
};

// The static is built on the first call and then reused. The benchmarks make that call before
// their timed loop, so the boot does not enter the figures, but they all work on the same store
// and leave their changes in it.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_PreferenceReadWholePath(benchmark::State& state) {
    ProtectedPreferences prefs(*Shared().host.store);
    // Written first so that the timed reads find a stored value instead of falling back to the
    // default.
    prefs.WriteInt64("Gold", 123456789);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.ReadInt64("Gold", 0));
}
BENCHMARK(BM_PreferenceReadWholePath);

void BM_PreferenceWriteWholePath(benchmark::State& state) {
    ProtectedPreferences prefs(*Shared().host.store);
    std::int64_t value = 0;
    // The value changes on each pass, so a write cannot be skipped as unchanged.
    for (auto _ : state) prefs.WriteInt64("Gold", ++value);
}
BENCHMARK(BM_PreferenceWriteWholePath);

void BM_FloorBareSqliteRead(benchmark::State& state) {
    sqlite3* db = nullptr;
    // A second, read-only connection to the store's own file, which leaves out the preference
    // layer.
    sqlite3_open_v2((Shared().host.DataDir() + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT text_value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    // Hashed outside the loop, because the digest has its own benchmark and must not count towards
    // the bare read.
    const std::string key = EncryptorDecryptor::GetSha256Hash("Gold");
    for (auto _ : state) {
        // SQLITE_STATIC lets SQLite use the bytes without copying them, which holds because key
        // outlives the loop.
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_step(select);
        benchmark::DoNotOptimize(sqlite3_column_text(select, 0));
        // A statement that was stepped has to be reset before the next pass can bind to it again.
        sqlite3_reset(select);
    }
    // Finalized before closing, because sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(select);
    sqlite3_close(db);
}
BENCHMARK(BM_FloorBareSqliteRead);

void BM_FloorKeyDigest(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EncryptorDecryptor::GetSha256Hash("Gold"));
}
BENCHMARK(BM_FloorKeyDigest);

void BM_FloorUnscramble(benchmark::State& state) {
    const std::string scrambled = EncryptorDecryptor::Encrypt("123456789");
    for (auto _ : state) benchmark::DoNotOptimize(EncryptorDecryptor::Decrypt(scrambled));
}
BENCHMARK(BM_FloorUnscramble);

// The whole read against the sum of its unavoidable parts, measured side by side.
void BM_PreferenceReadOverFloors(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // Timing a long run of reads makes the cost of the clock calls negligible.
    constexpr int kReads = 2000;
    ProtectedPreferences prefs(*Shared().host.store);
    prefs.WriteInt64("Gold", 123456789);
    sqlite3* db = nullptr;
    sqlite3_open_v2((Shared().host.DataDir() + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT text_value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    const std::string scrambled = EncryptorDecryptor::Encrypt("123456789");
    double whole = 0;
    double parts = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(prefs.ReadInt64("Gold", 0));
        auto middle = Clock::now();
        for (int i = 0; i < kReads; ++i) {
            const std::string key = EncryptorDecryptor::GetSha256Hash("Gold");
            // The key is rebuilt on each pass and destroyed at its end, while the binding survives
            // the reset. SQLite therefore has to take its own copy.
            sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_step(select);
            benchmark::DoNotOptimize(sqlite3_column_text(select, 0));
            sqlite3_reset(select);
            benchmark::DoNotOptimize(EncryptorDecryptor::Decrypt(scrambled));
        }
        auto end = Clock::now();
        whole += std::chrono::duration<double>(middle - start).count();
        parts += std::chrono::duration<double>(end - middle).count();
    }
    // A ratio of totals: 0.03 seconds for whole reads against 0.02 for the parts gives 1.5,
    // meaning half as much again on top of the floor.
    state.counters["whole_over_parts"] = whole / parts;
    sqlite3_finalize(select);
    sqlite3_close(db);
}
// 20 iterations of 2000 make 40000 reads on either side of the ratio.
BENCHMARK(BM_PreferenceReadOverFloors)->Iterations(20);

void BM_RefreshStats(benchmark::State& state) {
    GameManager& game = Shared().host.scene().gameManager;
    for (auto _ : state) game.RefreshStats();
}
BENCHMARK(BM_RefreshStats);

void BM_ChangeNumber(benchmark::State& state) {
    std::int64_t value = 18225000448;
    // Counting up gives each call a different number to format.
    for (auto _ : state) benchmark::DoNotOptimize(GameManager::ChangeNumber(value++));
}
BENCHMARK(BM_ChangeNumber);

void BM_BuildExperienceTable(benchmark::State& state) {
    StatsController& stats = Shared().host.scene().statsController;
    for (auto _ : state) {
        // Constructed anew on each pass, since building the table is what is measured; reading an
        // entry keeps the work from being optimized away.
        ExperienceController table(stats, Shared().host.analytics, Shared().host.sounds);
        benchmark::DoNotOptimize(table.Table()[2999]);
    }
}
BENCHMARK(BM_BuildExperienceTable);
}
