// What the game relies on from any game-services client, run against the
// scripted client the tests use and the local service the desktop game uses.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "host/common/AtomicDataFiles.h"
#include "host/common/ContentDirectory.h"
#include "host/common/LocalGameServices.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/HeadlessServices.h"
#include "TemporaryFolder.h"

namespace {
class ServiceUnderTest {
public:
    virtual ~ServiceUnderTest() = default;
    virtual GameServicesClient& Client() = 0;
    // Starts an interactive sign-in and lets the player accept it.
    virtual void AcceptSignIn(std::function<void(SignInStatus)> done) = 0;
    virtual void Fail(SavedGameRequest request, SavedGameStatus status) = 0;
    Scheduler scheduler;
};

class Scripted : public ServiceUnderTest {
public:
    GameServicesClient& Client() override { return client_; }
    void AcceptSignIn(std::function<void(SignInStatus)> done) override {
        client_.nextSignIn = SignInStatus::Success;
        client_.Authenticate(SignInMode::PromptAlways, std::move(done));
    }
    void Fail(SavedGameRequest request, SavedGameStatus status) override {
        if (request == SavedGameRequest::Open) client_.openStatus = status;
        if (request == SavedGameRequest::Read) client_.readStatus = status;
        if (request == SavedGameRequest::Commit) client_.commitStatus = status;
    }

private:
    ScriptedGameServices client_{scheduler};
};

class Local : public ServiceUnderTest {
public:
    Local() {
        std::filesystem::create_directories(root_.Sub("device"));
        files_ = std::make_unique<AtomicDataFiles>(root_.Sub("device"));
        std::string error;
        client_ = LocalGameServices::Open(root_.Sub("services"), *files_, scheduler,
                                          LoadServicesCatalogue(ContentDirectoryReader(HeadlessHost::ContentDir())),
                                          error);
    }
    GameServicesClient& Client() override { return *client_; }
    void AcceptSignIn(std::function<void(SignInStatus)> done) override {
        client_->Authenticate(SignInMode::PromptAlways, std::move(done));
        client_->AnswerSignInPrompt("ada");
    }
    void Fail(SavedGameRequest request, SavedGameStatus status) override { client_->InjectFault(request, status); }

private:
    TemporaryFolder root_;
    std::unique_ptr<AtomicDataFiles> files_;
    std::unique_ptr<LocalGameServices> client_;
};

using Factory = std::function<std::unique_ptr<ServiceUnderTest>()>;

class Conformance : public ::testing::TestWithParam<std::pair<const char*, Factory>> {
protected:
    void SetUp() override { service = GetParam().second(); }
    GameServicesClient& client() { return service->Client(); }
    void Settle() {
        for (int i = 0; i < 60; ++i) service->scheduler.RunFrame();
    }
    void SignIn() {
        service->AcceptSignIn([](SignInStatus) {});
        Settle();
    }
    SavedGameHandle OpenSlot() {
        SavedGameHandle opened;
        client().OpenSavedGame("brackwynrpg_savedata", SavedGameDataSource::ReadCacheOrNetwork,
                               ConflictStrategy::UseLongestPlaytime,
                               [&](SavedGameStatus status, SavedGameHandle handle) {
                                   EXPECT_EQ(status, SavedGameStatus::Success);
                                   opened = handle;
                               });
        Settle();
        return opened;
    }

    std::unique_ptr<ServiceUnderTest> service;
};

TEST_P(Conformance, SignInCompletesOnceLaterAndLeavesThePlayerSignedIn) {
    int calls = 0;
    service->AcceptSignIn([&](SignInStatus status) {
        ++calls;
        EXPECT_EQ(status, SignInStatus::Success);
    });
    EXPECT_EQ(calls, 0);
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(client().IsAuthenticated());
    client().SignOut();
    EXPECT_FALSE(client().IsAuthenticated());
}

TEST_P(Conformance, SlotRequestsCompleteOnceAndNeverInsideTheCall) {
    SignIn();
    int opens = 0;
    SavedGameHandle handle;
    client().OpenSavedGame("brackwynrpg_savedata", SavedGameDataSource::ReadCacheOrNetwork,
                           ConflictStrategy::UseLongestPlaytime, [&](SavedGameStatus, SavedGameHandle h) {
                               ++opens;
                               handle = h;
                           });
    EXPECT_EQ(opens, 0);
    Settle();
    EXPECT_EQ(opens, 1);
    int commits = 0;
    client().CommitSavedGame(handle, {}, {1, 2, 3}, [&](SavedGameStatus, SavedGameHandle) { ++commits; });
    EXPECT_EQ(commits, 0);
    Settle();
    Settle();
    EXPECT_EQ(commits, 1);
}

TEST_P(Conformance, NewSlotReadsAsSuccessWithoutData) {
    SignIn();
    const SavedGameHandle handle = OpenSlot();
    bool read = false;
    client().ReadSavedGame(handle, [&](SavedGameStatus status, std::optional<std::vector<std::uint8_t>> data) {
        read = true;
        EXPECT_EQ(status, SavedGameStatus::Success);
        EXPECT_FALSE(data);
    });
    Settle();
    EXPECT_TRUE(read);
}

TEST_P(Conformance, ReadGivesExactlyTheBytesOfTheLastCommit) {
    SignIn();
    std::vector<std::uint8_t> bytes = {'{', '"', 0xC3, 0xA9, '"', '}', 0};
    for (const auto& data : {std::vector<std::uint8_t>{'o', 'l', 'd'}, bytes}) {
        const SavedGameHandle handle = OpenSlot();
        client().CommitSavedGame(handle, {}, data, [](SavedGameStatus status, SavedGameHandle) {
            EXPECT_EQ(status, SavedGameStatus::Success);
        });
        Settle();
    }
    std::optional<std::vector<std::uint8_t>> read;
    client().ReadSavedGame(OpenSlot(), [&](SavedGameStatus, std::optional<std::vector<std::uint8_t>> data) {
        read = data;
    });
    Settle();
    EXPECT_EQ(read, bytes);
}

TEST_P(Conformance, InjectedFaultsComeBackAsTheirStatus) {
    SignIn();
    const SavedGameHandle handle = OpenSlot();
    for (SavedGameStatus fault : {SavedGameStatus::TimeoutError, SavedGameStatus::InternalError,
                                  SavedGameStatus::AuthenticationError, SavedGameStatus::BadInputError}) {
        std::vector<SavedGameStatus> seen;
        service->Fail(SavedGameRequest::Open, fault);
        service->Fail(SavedGameRequest::Read, fault);
        service->Fail(SavedGameRequest::Commit, fault);
        client().OpenSavedGame("brackwynrpg_savedata", SavedGameDataSource::ReadCacheOrNetwork,
                               ConflictStrategy::UseLongestPlaytime,
                               [&](SavedGameStatus status, SavedGameHandle) { seen.push_back(status); });
        client().ReadSavedGame(handle, [&](SavedGameStatus status, std::optional<std::vector<std::uint8_t>> data) {
            seen.push_back(status);
            EXPECT_FALSE(data);
        });
        client().CommitSavedGame(handle, {}, {1}, [&](SavedGameStatus status, SavedGameHandle) {
            seen.push_back(status);
        });
        Settle();
        EXPECT_EQ(seen, std::vector<SavedGameStatus>(3, fault)) << SavedGameStatusName(fault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clients, Conformance,
    ::testing::Values(std::make_pair("Scripted", Factory([] { return std::make_unique<Scripted>(); })),
                      std::make_pair("Local", Factory([] { return std::make_unique<Local>(); }))),
    [](const auto& info) { return std::string(info.param.first); });
}
