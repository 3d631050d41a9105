/*
 * Plays the part of an online game service with a local SQLite file: accounts, saved games with
 * versions and conflicts, scores and achievements. Open prepares the file and all statements
 * before handing out an object. Sign-in and saved game requests answer later through the
 * scheduler, and the saved game ones check Refusal when they run, not when they are asked. The
 * signed-in account_ selects the rows that are read or written. Saves made on an outdated version
 * are stored as conflicts and settled by the next OpenSlot.
 */
#include "host/common/LocalGameServices.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>

#include "host/common/AtomicDataFiles.h"

namespace {
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    // One transaction: a fresh file costs one commit, not one per table.
    "BEGIN;"
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
    "CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY NOT NULL, account INTEGER) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS slots (account INTEGER NOT NULL, name TEXT NOT NULL, version INTEGER NOT NULL, "
    "data BLOB, played_ms INTEGER NOT NULL, description TEXT NOT NULL, saved_seq INTEGER NOT NULL, "
    "PRIMARY KEY (account, name)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS slot_conflicts (account INTEGER NOT NULL, name TEXT NOT NULL, data BLOB, "
    "played_ms INTEGER NOT NULL, description TEXT NOT NULL, saved_seq INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (account INTEGER NOT NULL, board TEXT NOT NULL, best INTEGER NOT NULL, "
    "PRIMARY KEY (account, board)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS achievements (account INTEGER NOT NULL, id TEXT NOT NULL, percent REAL NOT NULL, "
    "PRIMARY KEY (account, id)) WITHOUT ROWID;"
    "COMMIT;";
// How long a statement waits for a lock held by another connection before it fails.
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kConfigFile = "config.json";
constexpr const char* kServicesMember = "services";
constexpr const char* kLeaderboardPrefix = "leaderboard_";
constexpr int kDeviceIdBytes = 16;
// Slot names as the platform accepts them.
constexpr const char* kSlotNameExtraCharacters = "-._~";

// One use of a prepared statement: bindings in, rows out, reset when done.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : s_(statement) {}
    // The statements are shared and long-lived. The reset ends the read so that it holds no lock,
    // and clearing the bindings keeps a value from leaking into the next use. For the same reason
    // a statement must not be in two Use objects at once.
    ~Use() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    Use& Int(int index, std::int64_t value) {
        sqlite3_bind_int64(s_, index, value);
        return *this;
    }
    Use& Real(int index, double value) {
        sqlite3_bind_double(s_, index, value);
        return *this;
    }
    // SQLITE_STATIC makes SQLite keep only the pointer, so the string must live until the
    // statement has run. A temporary is fine only when Run follows in the same expression.
    Use& Text(int index, const std::string& value) {
        sqlite3_bind_text(s_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        return *this;
    }
    // Null and empty are different here: no data against data of length zero. An empty vector may
    // have a null pointer, which bind_blob would store as NULL, hence the zeroblob. The bytes are
    // copied because a plain vector passed in becomes a temporary optional.
    Use& Blob(int index, const std::optional<std::vector<std::uint8_t>>& value) {
        if (!value) sqlite3_bind_null(s_, index);
        else if (value->empty()) sqlite3_bind_zeroblob(s_, index, 0);
        else sqlite3_bind_blob(s_, index, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
        return *this;
    }
    Use& OptionalInt(int index, const std::optional<std::int64_t>& value) {
        if (value) return Int(index, *value);
        sqlite3_bind_null(s_, index);
        return *this;
    }
    Use& OptionalText(int index, const std::optional<std::string>& value) {
        if (value) return Text(index, *value);
        sqlite3_bind_null(s_, index);
        return *this;
    }
    // False means no row, whether the result ended or the step failed.
    bool Next() { return sqlite3_step(s_) == SQLITE_ROW; }
    // For statements without rows; a constraint error or a busy file gives false.
    bool Run() { return sqlite3_step(s_) == SQLITE_DONE; }
    bool IsNull(int column) { return sqlite3_column_type(s_, column) == SQLITE_NULL; }
    std::int64_t IntAt(int column) { return sqlite3_column_int64(s_, column); }
    double RealAt(int column) { return sqlite3_column_double(s_, column); }
    std::string TextAt(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
        // The length is asked after the text, since fetching the text may convert the value and
        // change its size. NULL becomes an empty string.
        return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s_, column))) : "";
    }
    std::optional<std::vector<std::uint8_t>> BlobAt(int column) {
        // Must come first: SQLite also returns a null pointer for a blob of length zero, which is
        // a present but empty value.
        if (IsNull(column)) return std::nullopt;
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(s_, column));
        if (bytes == nullptr) return std::vector<std::uint8_t>{};
        return std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(s_, column));
    }

private:
    sqlite3_stmt* s_;
};

bool IsValidSlotName(const std::string& name) {
    if (name.empty() || name.size() > LocalGameServices::kMaxSlotNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
               std::string_view(kSlotNameExtraCharacters).find(c) != std::string_view::npos;
    });
}

// Text of nothing but white space comes back empty, which callers treat as no value.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Every byte of UTF-8 starts a character except the continuation bytes, 10xxxxxx.
constexpr unsigned kContinuationMask = 0xC0u;
constexpr unsigned kContinuationBits = 0x80u;

// Counts characters and not bytes. In "é", the bytes C3 A9, the first masks to C0 and counts, the
// second masks to 80 and does not, so the result is 1.
std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & kContinuationMask) != kContinuationBits;
    }));
}

std::string NewDeviceId() {
    std::random_device source;
    std::string id;
    constexpr const char* kHex = "0123456789abcdef";
    for (int i = 0; i < kDeviceIdBytes; ++i) {
        const unsigned byte = source() & 0xFFu;
        // The high half comes first, so the byte 0xA7 adds "a7" and the full id has 32 characters.
        id += kHex[byte >> 4];
        id += kHex[byte & 0xFu];
    }
    return id;
}

// Trimming removes the line break written below. A blank file counts as no id and gets a new one.
std::string DeviceIdOf(DataFiles& files) {
    if (auto stored = files.Read(LocalGameServices::kDeviceFile)) {
        std::string id = Trimmed(*stored);
        if (!id.empty()) return id;
    }
    std::string id = NewDeviceId();
    // An id that could not be stored still serves this run; the next start tries again.
    (void)files.Write(LocalGameServices::kDeviceFile, id + "\n");
    return id;
}

// "achievement_fight_5_times" -> "Fight 5 times"
std::string TitleOf(const std::string& constant) {
    // Without an underscore, find gives npos and adding 1 wraps to 0, so the whole name is kept.
    std::string title = constant.substr(constant.find('_') + 1);
    std::replace(title.begin(), title.end(), '_', ' ');
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}
}

// All pointers start null, which sqlite3_finalize accepts, so Finalize also works after a Prepare
// that stopped halfway. A new statement has to be listed in All as well, or it stays open and
// keeps the database from closing.
struct LocalGameServices::Statements {
    sqlite3_stmt* selectDevice = nullptr;
    sqlite3_stmt* upsertDevice = nullptr;
    sqlite3_stmt* selectAccount = nullptr;
    sqlite3_stmt* insertAccount = nullptr;
    sqlite3_stmt* selectAccountName = nullptr;
    sqlite3_stmt* selectAccounts = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* selectHead = nullptr;
    sqlite3_stmt* insertHead = nullptr;
    sqlite3_stmt* updateHead = nullptr;
    sqlite3_stmt* insertConflict = nullptr;
    sqlite3_stmt* nextSeq = nullptr;
    sqlite3_stmt* longestPlayed = nullptr;
    sqlite3_stmt* mostRecent = nullptr;
    sqlite3_stmt* countConflicts = nullptr;
    sqlite3_stmt* replaceHead = nullptr;
    sqlite3_stmt* deleteConflicts = nullptr;
    sqlite3_stmt* upsertScore = nullptr;
    sqlite3_stmt* upsertProgress = nullptr;
    sqlite3_stmt* selectProgress = nullptr;
    sqlite3_stmt* selectBoard = nullptr;

    std::vector<sqlite3_stmt**> All() {
        return {&selectDevice, &upsertDevice, &selectAccount, &insertAccount, &selectAccountName, &selectAccounts,
                &begin, &commit, &rollback, &selectHead, &insertHead, &updateHead, &insertConflict, &nextSeq,
                &longestPlayed, &mostRecent, &countConflicts, &replaceHead, &deleteConflicts, &upsertScore,
                &upsertProgress, &selectProgress, &selectBoard};
    }

    bool Prepare(sqlite3* db) {
        // Puts the head and its conflicts into one set, so that the best version can be chosen
        // among them with a single query.
        const std::string candidates = std::string("SELECT data, played_ms, description, saved_seq FROM (") +
            "SELECT data, played_ms, description, saved_seq FROM slots WHERE account = ?1 AND name = ?2 "
            "UNION ALL SELECT data, played_ms, description, saved_seq FROM slot_conflicts "
            "WHERE account = ?1 AND name = ?2)";
        // Equal playing times are decided by the later save.
        const std::string longest = candidates + " ORDER BY played_ms DESC, saved_seq DESC LIMIT 1";
        const std::string recent = candidates + " ORDER BY saved_seq DESC LIMIT 1";
        // COALESCE keeps the stored playing time or description when an update leaves it out.
        // Scores and progress use MAX, so a 90 after a 120 changes nothing. nextSeq looks at both
        // slot tables: highest numbers of 7 and 9 give 10, and empty tables give 1.
        const std::pair<sqlite3_stmt**, const char*> sql[] = {
            {&selectDevice, "SELECT account FROM devices WHERE device = ?1"},
            {&upsertDevice, "INSERT INTO devices (device, account) VALUES (?1, ?2) "
                            "ON CONFLICT(device) DO UPDATE SET account = excluded.account"},
            {&selectAccount, "SELECT id FROM accounts WHERE name = ?1"},
            {&insertAccount, "INSERT INTO accounts (name) VALUES (?1)"},
            {&selectAccountName, "SELECT name FROM accounts WHERE id = ?1"},
            {&selectAccounts, "SELECT name FROM accounts ORDER BY name COLLATE NOCASE, name"},
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
            {&selectHead, "SELECT version, data FROM slots WHERE account = ?1 AND name = ?2"},
            {&insertHead, "INSERT INTO slots (account, name, version, data, played_ms, description, saved_seq) "
                          "VALUES (?1, ?2, 1, NULL, 0, '', ?3)"},
            {&updateHead, "UPDATE slots SET version = version + 1, data = ?3, played_ms = COALESCE(?4, played_ms), "
                          "description = COALESCE(?5, description), saved_seq = ?6 "
                          "WHERE account = ?1 AND name = ?2"},
            {&insertConflict, "INSERT INTO slot_conflicts (account, name, data, played_ms, description, saved_seq) "
                              "SELECT ?1, ?2, ?3, COALESCE(?4, played_ms), COALESCE(?5, description), ?6 "
                              "FROM slots WHERE account = ?1 AND name = ?2"},
            {&nextSeq, "SELECT MAX(COALESCE((SELECT MAX(saved_seq) FROM slots), 0), "
                       "COALESCE((SELECT MAX(saved_seq) FROM slot_conflicts), 0)) + 1"},
            {&longestPlayed, longest.c_str()},
            {&mostRecent, recent.c_str()},
            {&countConflicts, "SELECT COUNT(*) FROM slot_conflicts WHERE account = ?1 AND name = ?2"},
            {&replaceHead, "UPDATE slots SET version = version + 1, data = ?3, played_ms = ?4, description = ?5, "
                           "saved_seq = ?6 WHERE account = ?1 AND name = ?2"},
            {&deleteConflicts, "DELETE FROM slot_conflicts WHERE account = ?1 AND name = ?2"},
            {&upsertScore, "INSERT INTO scores (account, board, best) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT(account, board) DO UPDATE SET best = MAX(best, excluded.best)"},
            {&upsertProgress, "INSERT INTO achievements (account, id, percent) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT(account, id) DO UPDATE SET percent = MAX(percent, excluded.percent)"},
            {&selectProgress, "SELECT percent FROM achievements WHERE account = ?1 AND id = ?2"},
            {&selectBoard, "SELECT a.name, s.best FROM scores s JOIN accounts a ON a.id = s.account "
                           "WHERE s.board = ?1 ORDER BY s.best DESC, a.name"},
        };
        for (const auto& [statement, text] : sql) {
            if (sqlite3_prepare_v3(db, text, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
                return false;
            }
        }
        return true;
    }

    void Finalize() {
        for (sqlite3_stmt** statement : All()) sqlite3_finalize(*statement);
    }
};

// A missing file, text that doesn't parse or an absent member yields an empty catalogue, so the
// game runs without services entries instead of failing.
ServicesCatalogue LoadServicesCatalogue(const ContentReader& read) {
    ServicesCatalogue catalogue;
    const std::optional<std::string> text = read(kConfigFile);
    const std::optional<Json> config = text ? ParseJson(*text) : std::nullopt;
    if (!config || !config->is_object() || !config->contains(kServicesMember)) return catalogue;
    for (const auto& [constant, id] : (*config)[kServicesMember].items()) {
        if (!id.is_string()) continue;
        ServicesCatalogue::Entry entry{id.get<std::string>(), TitleOf(constant)};
        // Only the constant's prefix separates the two kinds; whatever lacks it is taken as an
        // achievement.
        if (constant.starts_with(kLeaderboardPrefix)) catalogue.leaderboards.push_back(std::move(entry));
        else catalogue.achievements.push_back(std::move(entry));
    }
    return catalogue;
}

std::unique_ptr<LocalGameServices> LocalGameServices::Open(const std::string& servicesDir, DataFiles& deviceFiles,
                                                           Scheduler& scheduler, ServicesCatalogue catalogue,
                                                           std::string& error) {
    std::error_code code;
    if (!EnsureDirectory(servicesDir, error)) return nullptr;
    const std::string path = servicesDir + "/" + kDatabaseFile;
    // Created private before SQLite makes its journal beside it with the same mode.
    const int fd = OpenPrivateFile(path);
    if (fd >= 0) ::close(fd);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        error = "cannot open the game services file " + path;
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close.
        error = "the game services file " + path + " is not usable: " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    // From here the object owns the connection. A failed Prepare just returns, and the destructor
    // finalizes what was prepared and closes the file.
    std::unique_ptr<LocalGameServices> services(
        new LocalGameServices(db, scheduler, DeviceIdOf(deviceFiles), std::move(catalogue)));
    if (!services->sql_->Prepare(db)) {
        error = std::string("cannot prepare the game services file: ") + sqlite3_errmsg(db);
        return nullptr;
    }
    return services;
}

LocalGameServices::LocalGameServices(sqlite3* db, Scheduler& scheduler, std::string deviceId,
                                     ServicesCatalogue catalogue)
    : db_(db), sql_(std::make_unique<Statements>()), scheduler_(scheduler), deviceId_(std::move(deviceId)),
      catalogue_(std::move(catalogue)) {}

LocalGameServices::~LocalGameServices() {
    // Statements go first, because sqlite3_close refuses a connection that still has some.
    sql_->Finalize();
    sqlite3_close(db_);
}

// The cases are tried in order: an injected fault, an account already signed in, the silent
// sign-in, and last the prompt. Each one answers through the scheduler, so done never runs inside
// this call.
void LocalGameServices::Authenticate(SignInMode mode, std::function<void(SignInStatus)> done) {
    if (signInFault_) {
        scheduler_.After(kReplyDelay, [done, status = *signInFault_] { done(status); });
        return;
    }
    if (account_) {
        scheduler_.After(kReplyDelay, [done] { done(SignInStatus::Success); });
        return;
    }
    if (mode == SignInMode::PromptOnce) {
        // Without a prompt: only a device that signed in before and did not sign out gets in.
        scheduler_.After(kReplyDelay, [this, done] {
            account_ = RememberedAccount();
            done(account_ ? SignInStatus::Success : SignInStatus::Failed);
        });
        return;
    }
    pendingSignIns_.push_back(std::move(done));
    // Only the first waiting request shows the prompt; later ones join the list and share its
    // answer.
    if (pendingSignIns_.size() == 1 && screens_ != nullptr) screens_->ShowSignInPrompt();
}

void LocalGameServices::AnswerSignInPrompt(const std::optional<std::string>& accountName) {
    if (pendingSignIns_.empty()) return;
    // The list is emptied before the replies, so a callback that asks again starts a new prompt
    // instead of joining this round.
    auto waiting = std::move(pendingSignIns_);
    pendingSignIns_.clear();
    const std::string name = accountName ? Trimmed(*accountName) : std::string{};
    // A missing or blank name counts as canceled, and so does one with too many characters.
    const bool accepted = !name.empty() && CharacterCount(name) <= kMaxAccountNameLength;
    scheduler_.After(kReplyDelay, [this, waiting = std::move(waiting), name, accepted] {
        if (accepted) {
            // The account is set before the callbacks run, so they already see the player signed
            // in.
            account_ = AccountNamed(name);
            BindDevice(account_);
        }
        for (const auto& done : waiting) done(accepted ? SignInStatus::Success : SignInStatus::Canceled);
    });
}

// The device's row stays with a null account. RememberedAccount then finds nothing, and the next
// silent sign-in fails until the player answers a prompt.
void LocalGameServices::SignOut() {
    account_.reset();
    BindDevice(std::nullopt);
}

std::optional<std::int64_t> LocalGameServices::RememberedAccount() {
    Use q(sql_->selectDevice);
    q.Text(1, deviceId_);
    // A device never seen and one that signed out give the same answer.
    if (!q.Next() || q.IsNull(0)) return std::nullopt;
    return q.IntAt(0);
}

// Finds the account or creates it. The comparison is exact, so "Anna" and "anna" are two accounts.
std::int64_t LocalGameServices::AccountNamed(const std::string& name) {
    {
        Use q(sql_->selectAccount);
        q.Text(1, name);
        if (q.Next()) return q.IntAt(0);
    }
    Use insert(sql_->insertAccount);
    insert.Text(1, name).Run();
    return sqlite3_last_insert_rowid(db_);
}

void LocalGameServices::BindDevice(std::optional<std::int64_t> account) {
    Use q(sql_->upsertDevice);
    q.Text(1, deviceId_).OptionalInt(2, account).Run();
}

std::string LocalGameServices::SignedInAccount() const {
    if (!account_) return {};
    Use q(sql_->selectAccountName);
    q.Int(1, *account_);
    return q.Next() ? q.TextAt(0) : std::string{};
}

std::vector<std::string> LocalGameServices::AccountNames() const {
    std::vector<std::string> names;
    Use q(sql_->selectAccounts);
    while (q.Next()) names.push_back(q.TextAt(0));
    return names;
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId) {
    // Without an account there is no row to credit, so the score is dropped and not kept for a
    // later sign-in.
    if (!account_) return;
    Use q(sql_->upsertScore);
    q.Int(1, *account_).Text(2, leaderboardId).Int(3, score).Run();
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
    if (!account_) return;
    Use q(sql_->upsertProgress);
    // Clamped so that a report beyond the full value is stored as just complete and a negative one
    // as zero.
    q.Int(1, *account_).Text(2, achievementId).Real(3, std::clamp(percent, 0.0, kFullProgress)).Run();
}

void LocalGameServices::ShowAchievementsUI() {
    if (account_ && screens_ != nullptr) screens_->ShowAchievements();
}

void LocalGameServices::ShowLeaderboardUI() {
    if (account_ && screens_ != nullptr) screens_->ShowLeaderboards();
}

// Lists the whole catalogue even when nobody is signed in or nothing was reported; the progress
// then keeps its initial value.
std::vector<AchievementView> LocalGameServices::Achievements() const {
    std::vector<AchievementView> views;
    for (const auto& entry : catalogue_.achievements) {
        AchievementView view{entry.title};
        if (account_) {
            Use q(sql_->selectProgress);
            q.Int(1, *account_).Text(2, entry.id);
            if (q.Next()) view.percent = q.RealAt(0);
        }
        view.unlocked = view.percent >= kFullProgress;
        views.push_back(std::move(view));
    }
    return views;
}

// Shows the scores of all accounts on this file, signed in or not. The statement's Use ends with
// each round, which resets it for the next board.
std::vector<LeaderboardView> LocalGameServices::Leaderboards() const {
    std::vector<LeaderboardView> views;
    for (const auto& entry : catalogue_.leaderboards) {
        LeaderboardView view{entry.title, {}};
        Use q(sql_->selectBoard);
        q.Text(1, entry.id);
        while (q.Next()) view.rows.push_back({q.TextAt(0), q.IntAt(1)});
        views.push_back(std::move(view));
    }
    return views;
}

// A fault stays in force for that kind of request until it is cleared with an empty status.
void LocalGameServices::InjectFault(SavedGameRequest request, std::optional<SavedGameStatus> status) {
    if (status) faults_[request] = *status;
    else faults_.erase(request);
}

std::optional<SavedGameStatus> LocalGameServices::Refusal(SavedGameRequest request,
                                                          const std::string& slotName) const {
    // Faults come first so that they take effect even without an account. Once this returns
    // nothing, account_ is set, which OpenSlot, HeadOf and CommitSlot depend on.
    if (auto fault = faults_.find(request); fault != faults_.end()) return fault->second;
    if (!account_) return SavedGameStatus::AuthenticationError;
    if (!IsValidSlotName(slotName)) return SavedGameStatus::BadInputError;
    return std::nullopt;
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameDataSource, ConflictStrategy strategy,
                                      std::function<void(SavedGameStatus, SavedGameHandle)> done) {
    // One file serves as both cache and network, so either data source reads the same slot.
    scheduler_.After(kReplyDelay, [this, name, strategy, done] {
        if (auto refusal = Refusal(SavedGameRequest::Open, name)) return done(*refusal, SavedGameHandle{name, 0});
        const SavedGameHandle handle = OpenSlot(name, strategy);
        // Stored versions start at 1, so 0 is free to mean that opening failed.
        done(handle.version > 0 ? SavedGameStatus::Success : SavedGameStatus::InternalError, handle);
    });
}

// Creates the slot if needed, settles its conflicts and returns the head's version, all in one
// transaction. For example, a head at version 4 with 50 minutes played and a conflict with 70
// resolve by longest playtime to the conflict's data at version 5.
SavedGameHandle LocalGameServices::OpenSlot(const std::string& name, ConflictStrategy strategy) {
    const std::int64_t account = *account_;
    // BEGIN IMMEDIATE takes the write lock now, so no other connection can change the slot between
    // the reads and the writes below.
    if (!Use(sql_->begin).Run()) return {name, 0};
    std::int64_t seq = 0;
    {
        Use q(sql_->nextSeq);
        if (q.Next()) seq = q.IntAt(0);
    }
    // The first open stores a head at version 1 with no data, which gives later commits something
    // to update.
    if (!HeadOf(name)) Use(sql_->insertHead).Int(1, account).Text(2, name).Int(3, seq).Run();
    std::int64_t conflicts = 0;
    {
        Use q(sql_->countConflicts);
        q.Int(1, account).Text(2, name);
        if (q.Next()) conflicts = q.IntAt(0);
    }
    if (conflicts > 0) {
        // The automatic resolution keeps one version and drops the others.
        Use winner(strategy == ConflictStrategy::UseLongestPlaytime ? sql_->longestPlayed : sql_->mostRecent);
        winner.Int(1, account).Text(2, name);
        // The winner may be the head itself. Its version still goes up, so a handle from before
        // the resolution counts as outdated and its commit becomes a conflict.
        if (winner.Next()) {
            Use(sql_->replaceHead)
                .Int(1, account)
                .Text(2, name)
                .Blob(3, winner.BlobAt(0))
                .Int(4, winner.IntAt(1))
                .Text(5, winner.TextAt(2))
                .Int(6, seq)
                .Run();
        }
        Use(sql_->deleteConflicts).Int(1, account).Text(2, name).Run();
    }
    // Read again because the insert or the resolution may have changed the version.
    const std::optional<SlotRow> head = HeadOf(name);
    if (!head || !Use(sql_->commit).Run()) {
        Use(sql_->rollback).Run();
        return {name, 0};
    }
    return {name, head->version};
}

std::optional<LocalGameServices::SlotRow> LocalGameServices::HeadOf(const std::string& name) {
    Use q(sql_->selectHead);
    q.Int(1, *account_).Text(2, name);
    if (!q.Next()) return std::nullopt;
    return SlotRow{q.IntAt(0), q.BlobAt(1)};
}

void LocalGameServices::ReadSavedGame(
    const SavedGameHandle& handle,
    std::function<void(SavedGameStatus, std::optional<std::vector<std::uint8_t>>)> done) {
    scheduler_.After(kReplyDelay, [this, handle, done] {
        if (auto refusal = Refusal(SavedGameRequest::Read, handle.name)) return done(*refusal, std::nullopt);
        const std::optional<SlotRow> head = HeadOf(handle.name);
        // A handle may be older than the head but never newer. Since no history is kept, an older
        // one also reads the current data.
        if (!head || handle.version < 1 || handle.version > head->version) {
            return done(SavedGameStatus::BadInputError, std::nullopt);
        }
        // The data is empty of any value, not zero bytes long, for a slot that was opened but
        // never committed.
        done(SavedGameStatus::Success, head->data);
    });
}

void LocalGameServices::CommitSavedGame(const SavedGameHandle& handle, const SavedGameMetadataUpdate& update,
                                        const std::vector<std::uint8_t>& data,
                                        std::function<void(SavedGameStatus, SavedGameHandle)> done) {
    // Handle, update and data are captured as copies, because the caller's objects may be gone
    // when the task runs.
    scheduler_.After(kReplyDelay, [this, handle, update, data, done] {
        if (auto refusal = Refusal(SavedGameRequest::Commit, handle.name)) return done(*refusal, handle);
        const std::optional<SlotRow> head = HeadOf(handle.name);
        // An older version passes on purpose, since CommitSlot turns it into a conflict instead of
        // losing the save.
        if (!head || handle.version < 1 || handle.version > head->version || data.size() > kMaxSlotBytes) {
            return done(SavedGameStatus::BadInputError, handle);
        }
        const std::int64_t version = CommitSlot(handle, *head, update, data);
        done(version > 0 ? SavedGameStatus::Success : SavedGameStatus::InternalError,
             SavedGameHandle{handle.name, version});
    });
}

std::int64_t LocalGameServices::CommitSlot(const SavedGameHandle& handle, const SlotRow& head,
                                           const SavedGameMetadataUpdate& update,
                                           const std::vector<std::uint8_t>& data) {
    const std::int64_t account = *account_;
    if (!Use(sql_->begin).Run()) return 0;
    std::int64_t seq = 0;
    {
        Use q(sql_->nextSeq);
        if (q.Next()) seq = q.IntAt(0);
    }
    // A commit on a version another device has replaced meanwhile becomes a conflict for the next open.
    const bool current = handle.version == head.version;
    // With the head at version 3, a handle at 3 updates it to 4, while a handle at 2 adds a
    // conflict row and leaves the head alone. Both statements take the same six parameters, so one
    // chain of bindings serves either.
    const bool written = Use(current ? sql_->updateHead : sql_->insertConflict)
                             .Int(1, account)
                             .Text(2, handle.name)
                             .Blob(3, data)
                             .OptionalInt(4, update.playedTimeMillis)
                             .OptionalText(5, update.description)
                             .Int(6, seq)
                             .Run();
    if (!written || !Use(sql_->commit).Run()) {
        Use(sql_->rollback).Run();
        return 0;
    }
    // Matches the version + 1 done in the SQL; after a conflict the head's version is unchanged.
    return current ? head.version + 1 : head.version;
}
