// The store answers reads from memory after the first query; what it answers
// must always be what the file holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/common/SqlitePreferenceStore.h"

namespace {
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("brackwyn-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3"))
                    .string();
        Reopen();
    }
    void TearDown() override {
        store_.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
    }
    void Reopen() {
        store_.reset();
        std::string error;
        store_ = SqlitePreferenceStore::Open(path_, error);
        ASSERT_TRUE(store_) << error;
    }

    std::string path_;
    std::unique_ptr<SqlitePreferenceStore> store_;
};

TEST_F(SqlitePreferenceStoreTest, ReadsTheSameBeforeAndAfterReopening) {
    EXPECT_EQ(store_->GetString("name", "none"), "none");
    store_->SetString("name", "Aldo");
    store_->SetInt("sound", 1);
    store_->SetInt("sound", 0);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(store_->GetString("name", "none"), "Aldo");
        EXPECT_EQ(store_->GetInt("sound", 7), 0);
        Reopen();
    }
}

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
        EXPECT_EQ(store_->CommitCount(), before);
        EXPECT_EQ(store_->GetString("name", "none"), "Aldo");
        store_->SetInt("energy", 6);
    }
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
}
