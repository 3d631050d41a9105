// The store answers reads from memory after the first query; what it answers
// must always be what the file holds.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/common/SqlitePreferenceStore.h"

namespace {
// Gives each test a store on a file of its own in the system's temporary folder. The path stays
// the same for the whole test, which lets Reopen show what really reached the disk.
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a slash.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Left in, the slash would be taken as a folder separator and the path would point into a
        // folder that does not exist.
        std::replace(name.begin(), name.end(), '/', '-');
        path_ = (std::filesystem::temp_directory_path() /
                 ("brackwyn-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name +
                  ".sqlite3"))
                    .string();
        Reopen();
    }
    void TearDown() override {
        // The store is closed before its files are removed. Besides the database these are
        // SQLite's log and shared memory files and the store's own side file; removing one that
        // does not exist is no error.
        store_.reset();
        for (const char* suffix : {"", "-wal", "-shm", "-pending"}) std::filesystem::remove(path_ + suffix);
    }
    void Reopen() {
        // The old store has to go before the new one opens. Assigning alone would open the second
        // while the first still lives, and a second store on the same file commits waiting values
        // at once, which would upset the tests below.
        store_.reset();
        std::string error;
        store_ = SqlitePreferenceStore::Open(path_, error);
        ASSERT_TRUE(store_) << error;
    }

    std::string path_;
    std::unique_ptr<SqlitePreferenceStore> store_;
};

TEST_F(SqlitePreferenceStoreTest, ReadsTheSameBeforeAndAfterReopening) {
    // Asking before the key exists makes the store meet its absence first; the write that follows
    // must replace that answer.
    EXPECT_EQ(store_->GetString("name", "none"), "none");
    store_->SetString("name", "Aldo");
    store_->SetInt("sound", 1);
    store_->SetInt("sound", 0);
    // The first pass reads from the store that did the writing, the second from a fresh one that
    // knows only the file.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(store_->GetString("name", "none"), "Aldo");
        EXPECT_EQ(store_->GetInt("sound", 7), 0);
        Reopen();
    }
}

// A key holds one value of one kind. Writing the integer replaces the text instead of standing
// beside it, and asking for the other kind gives the default without converting.
TEST_F(SqlitePreferenceStoreTest, AKeyRewrittenAsTheOtherKindReadsAsTheDefaultForTheFirst) {
    store_->SetString("key", "text");
    EXPECT_EQ(store_->GetInt("key", 5), 5);
    store_->SetInt("key", 3);
    EXPECT_EQ(store_->GetString("key", "none"), "none");
    EXPECT_EQ(store_->GetInt("key", 5), 3);
    Reopen();
    EXPECT_EQ(store_->GetString("key", "none"), "none");
    EXPECT_EQ(store_->GetInt("key", 5), 3);
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllForgetsWhatWasReadAndWritten) {
    store_->SetString("name", "Aldo");
    store_->SetInt("sound", 1);
    // Reads the value before the deletion, so that an answer kept in memory would be caught.
    ASSERT_EQ(store_->GetString("name", "none"), "Aldo");
    store_->DeleteAll();
    EXPECT_EQ(store_->GetString("name", "none"), "none");
    EXPECT_EQ(store_->GetInt("sound", 7), 7);
    Reopen();
    EXPECT_EQ(store_->GetString("name", "none"), "none");
}

TEST_F(SqlitePreferenceStoreTest, AfterDeleteAllAnAbandonedBatchLeavesWhatTheFileHeldBeforeIt) {
    store_->SetString("name", "Aldo");
    store_->DeleteAll();
    store_->SetInt("sound", 1);
    {
        PreferenceBatch batch(*store_);
        store_->SetString("name", "Bert");
        store_->SetInt("sound", 0);
        batch.Abandon();
    }
    // The batch falls back to the state just before it: no name, since DeleteAll removed "Aldo",
    // and sound at 1. Going back to anything remembered from before the deletion would show "Aldo"
    // again.
    EXPECT_EQ(store_->GetString("name", "none"), "none");
    EXPECT_EQ(store_->GetInt("sound", 7), 1);
}

TEST_F(SqlitePreferenceStoreTest, ABatchCommitsOnceWhenTheOutermostScopeEnds) {
    const std::int64_t before = store_->CommitCount();
    {
        const PreferenceBatch outer(*store_);
        store_->SetInt("energy", 10);
        {
            const PreferenceBatch inner(*store_);
            store_->SetString("name", "Aldo");
        }
        // The inner scope has ended, yet nothing is committed: only the outermost one does that.
        // Reads inside the batch already see its values.
        EXPECT_EQ(store_->CommitCount(), before);
        EXPECT_EQ(store_->GetString("name", "none"), "Aldo");
        store_->SetInt("energy", 6);
    }
    // Three writes make one commit, and of the two energy values the later one, 6, is kept.
    EXPECT_EQ(store_->CommitCount(), before + 1);
    EXPECT_TRUE(store_->LastWriteSucceeded());
    Reopen();
    EXPECT_EQ(store_->GetString("name", "none"), "Aldo");
    EXPECT_EQ(store_->GetInt("energy", 0), 6);
}

TEST_F(SqlitePreferenceStoreTest, WritingWhatTheFileHoldsCommitsNothing) {
    store_->SetString("name", "Aldo");
    store_->SetInt("sound", 1);
    const std::int64_t before = store_->CommitCount();
    store_->SetString("name", "Aldo");
    store_->SetInt("sound", 1);
    { const PreferenceBatch batch(*store_); }
    EXPECT_EQ(store_->CommitCount(), before);
    // Same text under the other kind is a change.
    store_->SetString("sound", "1");
    EXPECT_EQ(store_->CommitCount(), before + 1);
    Reopen();
    EXPECT_EQ(store_->GetString("sound", "none"), "1");
}

// A kill: the process ends with nothing more written, and the next start opens what it left.
class WaitingValueTest : public SqlitePreferenceStoreTest {
protected:
    // Discards what the old store still holds in memory before closing it, so a value found after
    // reopening must have come from the files.
    void KillAndReopen() {
        store_->DropWaitingValues();
        Reopen();
    }
    std::string Energy() const { return store_->GetString("energy", "none"); }
};

TEST_F(WaitingValueTest, SurvivesAKillWithoutACommitAndCommitsOnceWithTheSync) {
    store_->SetString("energy", "10");
    store_->Sync();
    const std::int64_t commits = store_->CommitCount();
    // Two waiting writes replace each other: reads give 12 at once while the commit count stands
    // still.
    store_->SetStringAtSync("energy", "11");
    store_->SetStringAtSync("energy", "12");
    EXPECT_EQ(Energy(), "12");
    EXPECT_EQ(store_->CommitCount(), commits);
    KillAndReopen();
    EXPECT_EQ(Energy(), "12");

    store_->SetStringAtSync("energy", "13");
    // Counted just before Sync, so the difference of one belongs to this call alone.
    const std::int64_t syncs = store_->SyncCount();
    store_->Sync();
    EXPECT_EQ(store_->SyncCount(), syncs + 1) << "its commit goes to the disk like any other";
    KillAndReopen();
    EXPECT_EQ(Energy(), "13");
}

// Every later write of any kind takes the waiting values in, so the side file can never bring back an older one,
// not even when the write puts back the value the file held before.
TEST_F(WaitingValueTest, ALaterWriteIsNeverUndoneByWhatWaited) {
    store_->SetString("energy", "10");
    store_->SetStringAtSync("energy", "14");
    // The database still holds 10 here, so a comparison with it alone would see no change, skip
    // the write and let the waiting 14 win at the next start.
    store_->SetString("energy", "10");
    EXPECT_EQ(Energy(), "10");
    KillAndReopen();
    EXPECT_EQ(Energy(), "10");

    store_->SetStringAtSync("energy", "15");
    // Writing another key carries the waiting energy into the database with it, so both are found
    // after the kill.
    store_->SetInt("gold", 5);
    KillAndReopen();
    EXPECT_EQ(Energy(), "15");
    EXPECT_EQ(store_->GetInt("gold", 0), 5);

    store_->SetStringAtSync("name", "Aldo");
    // Deletion covers values that are still waiting, not just those already committed.
    store_->DeleteAll();
    KillAndReopen();
    EXPECT_EQ(store_->GetString("name", "none"), "none");
    EXPECT_EQ(Energy(), "none");
}

TEST_F(WaitingValueTest, AnAbandonedBatchLeavesItWaiting) {
    store_->SetString("energy", "10");
    store_->SetStringAtSync("energy", "20");
    {
        PreferenceBatch batch(*store_);
        store_->SetString("energy", "16");
        batch.Abandon();
    }
    // Three values are in play: 10 in the database, 20 waiting and 16 in the abandoned batch.
    // Abandoning must return to 20, and the side file must still hold it for the next start.
    EXPECT_EQ(Energy(), "20");
    KillAndReopen();
    EXPECT_EQ(Energy(), "20");
}

TEST_F(WaitingValueTest, AWriteCutShortInTheSideFileLeavesTheOneBefore) {
    store_->SetString("energy", "10");
    store_->SetStringAtSync("energy", "21");
    store_->SetStringAtSync("energy", "22");
    store_->DropWaitingValues();
    store_.reset();
    // The last write went to the first of the two slots; damage its values.
    std::FILE* file = std::fopen((path_ + "-pending").c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    // By the layout in Slot below, 24 bytes of header and 4 of key size come first, so "energy"
    // lies at offsets 28 to 33. Writing "torn" at 30 makes it "entorn", the checksum no longer
    // matches, and the other slot with 21 is used.
    std::fseek(file, 30, SEEK_SET);
    std::fputs("torn", file);
    std::fclose(file);
    Reopen();
    EXPECT_EQ(Energy(), "21");

    store_.reset();
    // Ten bytes cannot hold even one header, so the 21 read next has to come from the database,
    // where it was taken in by then.
    std::filesystem::resize_file(path_ + "-pending", 10);
    Reopen();
    EXPECT_EQ(Energy(), "21");
    // A side file found too short must be usable again for new waiting values.
    store_->SetStringAtSync("energy", "23");
    KillAndReopen();
    EXPECT_EQ(Energy(), "23");
}

// Slots with a right checksum and fields that point past what they hold.
struct HostileSlot {
    const char* name;
    std::uint32_t payloadSize;
    std::uint32_t count;
    std::uint32_t keySize;
};

class HostileSideFile : public WaitingValueTest, public ::testing::WithParamInterface<HostileSlot> {
protected:
    template <typename T>
    static void Put(std::string& out, T value) {
        // Appends the raw bytes in the machine's own order, so the width of the argument's type
        // fixes the field's size. This is why the callers spell the types out.
        out.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The file's own layout: magic, payload size, sequence, serial, count, payload, FNV-1a of all before it.
    static std::string Slot(const HostileSlot& slot) {
        std::string bytes = "BRKP";
        Put(bytes, slot.payloadSize);
        Put(bytes, std::uint64_t{1});
        Put(bytes, std::int32_t{0});
        Put(bytes, slot.count);
        std::string payload;
        Put(payload, slot.keySize);
        payload += "energy";
        Put(payload, std::uint32_t{2});
        payload += "99";
        // A slot takes 2048 bytes, and 24 of header and 8 of checksum leave 2016 for the payload.
        // A claim of 4000 is cut to that, while 16 is just what the one entry needs: 4 + 6 + 4 +
        // 2.
        payload.resize(std::min<std::size_t>(slot.payloadSize, 2048 - bytes.size() - 8), 'x');
        bytes += payload;
        std::uint64_t hash = 14695981039346656037ULL;
        // The cast matters: a plain char may be signed, and a byte from 0x80 up would then be
        // widened with ones and spoil the hash.
        for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        Put(bytes, hash);
        bytes.resize(4096, '\0');
        return bytes;
    }
};

// The database holds 10 and the slot offers 99, so accepting even the first entry of a bad slot
// would show.
TEST_P(HostileSideFile, IsReadAsNothingWaiting) {
    store_->SetString("energy", "10");
    store_.reset();
    std::ofstream(path_ + "-pending", std::ios::binary | std::ios::trunc) << Slot(GetParam());
    Reopen();
    EXPECT_EQ(Energy(), "10");
}

// In KeyPastThePayload the size is chosen to overflow: added to 28 in 32 bits, 0xFFFFFFF0 wraps to
// 12 and would look in range. LargestPayload has a good first entry, but the second one starts in
// the filler, whose bytes read as a huge key size.
INSTANTIATE_TEST_SUITE_P(
    Slots, HostileSideFile,
    ::testing::Values(HostileSlot{"PayloadPastTheSlot", 4000, 1, 6}, HostileSlot{"CountPastThePayload", 16, 1000, 6},
                      HostileSlot{"KeyPastThePayload", 16, 1, 0xFFFFFFF0}, HostileSlot{"LargestPayload", 2016, 2, 6}),
    [](const ::testing::TestParamInfo<HostileSlot>& info) { return std::string(info.param.name); });

TEST_F(WaitingValueTest, AFileShortenedBeneathTheMapCommitsTheValueAtOnce) {
    store_->SetStringAtSync("energy", "1");
    // Touching a mapped page past the end of its file ends the process with SIGBUS, so the store
    // has to notice the lost length before it writes, and commit instead.
    std::filesystem::resize_file(path_ + "-pending", 0);
    const std::int64_t commits = store_->CommitCount();
    store_->SetStringAtSync("energy", "2");
    EXPECT_EQ(store_->CommitCount(), commits + 1);
    KillAndReopen();
    EXPECT_EQ(Energy(), "2");
}

// Another connection holds the write lock: BEGIN and every write wait out the busy timeout and fail.
class HeldWriteLock {
public:
    explicit HeldWriteLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write.
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~HeldWriteLock() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    // A copy would roll back and close the same connection twice.
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

TEST_F(WaitingValueTest, AWriteThatCannotTakeItInFirstFailsAndLeavesItWaiting) {
    store_->SetString("energy", "10");
    store_->SetStringAtSync("energy", "20");
    {
        const HeldWriteLock lock(path_);
        // The waiting 20 would have to be committed before the deletion, and the lock prevents
        // that. The deletion must then fail as a whole, leaving 10 in the database and 20 still
        // waiting.
        store_->DeleteAll();
    }
    EXPECT_NE(store_->Problem(), SaveProblem::None);
    EXPECT_EQ(Energy(), "20");
    KillAndReopen();
    EXPECT_EQ(Energy(), "20");
}

TEST_F(WaitingValueTest, ASecondStoreOnTheSameFileCommitsAtOnce) {
    std::string error;
    auto second = SqlitePreferenceStore::Open(path_, error);
    ASSERT_TRUE(second) << error;
    const std::int64_t commits = second->CommitCount();
    second->SetStringAtSync("energy", "30");
    EXPECT_EQ(second->CommitCount(), commits + 1);
    second.reset();
    // The first store has not been asked for this key before, so its answer comes from what the
    // second one committed.
    EXPECT_EQ(Energy(), "30");
}
}
