// What the game relies on from any game-services client, run against the
// scripted client the tests use, the local service the desktop game uses and
// the stand-in for a machine without the service.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "host/common/AtomicDataFiles.h"
#include "host/common/ContentDirectory.h"
#include "host/common/LocalGameServices.h"
#include "host/common/UnavailableGameServices.h"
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
    // Makes later requests of the given kind end with this status. The scripted and local services
    // do so; the unavailable one ignores the call.
    virtual void Fail(SavedGameRequest request, SavedGameStatus status) = 0;
    // False: the player can never sign in and every slot request fails.
    virtual bool Reachable() const { return true; }
    // Held in the base because each derived class builds its client from it: base members are
    // constructed before derived ones and destroyed after them, so the scheduler outlives the
    // client.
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
        // Authenticate comes first because the answer needs an open prompt. Both calls run back to
        // back, yet the tests still expect done to wait for a scheduler frame.
        client_->Authenticate(SignInMode::PromptAlways, std::move(done));
        client_->AnswerSignInPrompt("ada");
    }
    void Fail(SavedGameRequest request, SavedGameStatus status) override { client_->InjectFault(request, status); }

private:
    // Keep this order: on destruction the client goes first, then the data files it was opened on,
    // then the folder object whose paths both were given.
    TemporaryFolder root_;
    std::unique_ptr<AtomicDataFiles> files_;
    std::unique_ptr<LocalGameServices> client_;
};

class Unavailable : public ServiceUnderTest {
public:
    GameServicesClient& Client() override { return client_; }
    void AcceptSignIn(std::function<void(SignInStatus)> done) override {
        client_.Authenticate(SignInMode::PromptAlways, std::move(done));
    }
    void Fail(SavedGameRequest, SavedGameStatus) override {}
    bool Reachable() const override { return false; }

private:
    UnavailableGameServices client_{scheduler};
};

// Holds a factory instead of a finished service, so that each test starts with a new scheduler,
// client and, for Local, temporary folder; sign-ins, faults and slots of one test can't reach the
// next.
struct ClientCase {
    const char* name;
    std::function<std::unique_ptr<ServiceUnderTest>()> make;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by name in
// failure messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const ClientCase& c, std::ostream* os) { *os << c.name; }

class Conformance : public ::testing::TestWithParam<ClientCase> {
protected:
    void SetUp() override { service = GetParam().make(); }
    GameServicesClient& client() { return service->Client(); }
    // Runs a fixed 60 frames and doesn't stop at the first result. A callback that needs more
    // frames counts as missing, and one that comes twice within them is noticed by the tests that
    // count calls.
    void Settle() {
        for (int i = 0; i < 60; ++i) service->scheduler.RunFrame();
    }
    void SignIn() {
        service->AcceptSignIn([](SignInStatus) {});
        Settle();
    }
    // The callback writes to a local variable, so it has to finish within Settle(). It expects
    // success exactly when the service is reachable, so a test mustn't inject an Open fault before
    // calling this.
    SavedGameHandle OpenSlot() {
        SavedGameHandle opened;
        client().OpenSavedGame("brackwynrpg_savedata", SavedGameDataSource::ReadCacheOrNetwork,
                               ConflictStrategy::UseLongestPlaytime,
                               [&](SavedGameStatus status, SavedGameHandle handle) {
                                   EXPECT_EQ(status == SavedGameStatus::Success, service->Reachable());
                                   opened = handle;
                               });
        Settle();
        return opened;
    }

    std::unique_ptr<ServiceUnderTest> service;
};

// Reading back and failing on request need a service that answers at all.
class ReachableConformance : public Conformance {};

TEST_P(Conformance, SignInCompletesOnceLaterAndLeavesThePlayerSignedIn) {
    int calls = 0;
    service->AcceptSignIn([&](SignInStatus status) {
        ++calls;
        EXPECT_EQ(status == SignInStatus::Success, service->Reachable());
    });
    // No frame has run yet, so a callback made inside the sign-in call would already show up as 1
    // here.
    EXPECT_EQ(calls, 0);
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client().IsAuthenticated(), service->Reachable());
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
    // For the unavailable service the handle is whatever came with the failed open, and a commit
    // on it must still call back once. Statuses are ignored because that service fails both
    // requests.
    client().CommitSavedGame(handle, {}, {1, 2, 3}, [&](SavedGameStatus, SavedGameHandle) { ++commits; });
    EXPECT_EQ(commits, 0);
    // Settling twice gives a repeated callback 120 frames to show itself.
    Settle();
    Settle();
    EXPECT_EQ(commits, 1);
}

TEST_P(ReachableConformance, NewSlotReadsAsSuccessWithoutData) {
    SignIn();
    const SavedGameHandle handle = OpenSlot();
    // Expectations inside a callback that never runs can't fail, so this flag proves that it ran.
    bool read = false;
    client().ReadSavedGame(handle, [&](SavedGameStatus status, std::optional<std::vector<std::uint8_t>> data) {
        read = true;
        EXPECT_EQ(status, SavedGameStatus::Success);
        EXPECT_FALSE(data);
    });
    Settle();
    EXPECT_TRUE(read);
}

TEST_P(ReachableConformance, ReadGivesExactlyTheBytesOfTheLastCommit) {
    SignIn();
    // The seven bytes hold a two-byte UTF-8 character and end in zero, so a client that passes
    // them through a C string or re-encodes them as text would return something else.
    std::vector<std::uint8_t> bytes = {'{', '"', 0xC3, 0xA9, '"', '}', 0};
    // The three bytes of the first commit must be replaced: appending would give ten bytes, and
    // keeping the first commit would give three.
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

TEST_P(ReachableConformance, InjectedFaultsComeBackAsTheirStatus) {
    SignIn();
    // Opened before any fault is set, as OpenSlot() expects success; the reads and commits below
    // reuse this handle and don't depend on the failing open.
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
        // One comparison checks that exactly three callbacks came and that each carried the fault.
        EXPECT_EQ(seen, std::vector<SavedGameStatus>(3, fault)) << SavedGameStatusName(fault);
    }
}

TEST_P(Conformance, AFailedReadGivesNoData) {
    SignIn();
    service->Fail(SavedGameRequest::Read, SavedGameStatus::InternalError);
    std::optional<SavedGameStatus> status;
    client().ReadSavedGame(OpenSlot(), [&](SavedGameStatus s, std::optional<std::vector<std::uint8_t>> data) {
        status = s;
        EXPECT_FALSE(data);
    });
    Settle();
    // Fail() does nothing for the unavailable service, so this requires InternalError as its own
    // answer to a read. A status left unset also fails the comparison.
    EXPECT_EQ(status, SavedGameStatus::InternalError);
}

const ClientCase kScripted{"Scripted", [] { return std::make_unique<Scripted>(); }};
const ClientCase kLocal{"Local", [] { return std::make_unique<Local>(); }};
const ClientCase kUnavailable{"Unavailable", [] { return std::make_unique<Unavailable>(); }};
// GoogleTest appends this to the test name, as in
// Clients/Conformance.AFailedReadGivesNoData/Local, so names must be unique and free of spaces and
// punctuation.
const auto kClientName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Clients, Conformance, ::testing::Values(kScripted, kLocal, kUnavailable), kClientName);
INSTANTIATE_TEST_SUITE_P(Clients, ReachableConformance, ::testing::Values(kScripted, kLocal), kClientName);
}
