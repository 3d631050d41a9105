/*
 * Runs the save's export and import from the command line, giving exit status 0 or 1. Both
 * commands first have OpenTools take the folder lock, load the content, open the store and finish
 * an interrupted change, stopping at the first step that fails. Export then writes the text
 * SaveTransfer makes to the chosen file, while import reads such a file whole before handing it to
 * SaveTransfer. Results go to the output stream and failures to the error stream.
 */
#include "host/common/SaveCommands.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "host/common/AtomicDataFiles.h"
#include "host/common/ContentDirectory.h"
#include "host/common/DataDirLock.h"
#include "host/common/LocalClock.h"
#include "host/common/SqlitePreferenceStore.h"
#include "core/SaveJournal.h"
#include "online/SaveTransfer.h"
#include "platform/PhraseFormat.h"

namespace {
constexpr int kFailed = 1;

// What the commands need of the game: its store, files and phrase texts.
struct SaveTools {
    // A running game caches the store's values: the commands wait for no one and refuse instead.
    std::unique_ptr<DataDirLock> lock;
    // Members are destroyed in reverse order, so what is built on the store goes before it, and
    // the store's closing sync still runs under the lock.
    std::unique_ptr<SqlitePreferenceStore> store;
    std::unique_ptr<AtomicDataFiles> files;
    std::unique_ptr<SaveJournal> journal;
    std::optional<PhraseTable> phrases;
    LocalClock clock;
    std::unique_ptr<LocalSave> save;
    std::unique_ptr<LocalBackups> backups;
    std::unique_ptr<SaveTransfer> transfer;
};

// On false the tools may be partly filled, so a caller must not use them. Errors here are plain
// English because the phrase table itself needs the content and the store.
bool OpenTools(const SaveCommandFolders& folders, SaveTools& tools, std::ostream& err) {
    std::string error;
    if (!EnsureDirectory(folders.dataDir, error)) {
        err << "brackwyn: the data folder is not usable: " << error << "\n";
        return false;
    }
    tools.lock = DataDirLock::Acquire(folders.dataDir, error);
    if (!tools.lock) {
        err << "brackwyn: " << error << "\n";
        return false;
    }
    ContentResult content = LoadGameContent(ContentDirectoryReader(folders.contentDir));
    if (!content.content) {
        err << "brackwyn: content " << folders.contentDir << "/" << content.error << "\n";
        return false;
    }
    // Opening can already write: it commits values a killed game left waiting and sets a damaged
    // database aside. So the lock must be held by now.
    tools.store = SqlitePreferenceStore::Open(folders.dataDir + "/prefs.sqlite3", error);
    if (!tools.store) {
        err << "brackwyn: " << error << "\n";
        return false;
    }
    tools.files = std::make_unique<AtomicDataFiles>(folders.dataDir);
    tools.phrases.emplace(*tools.store, content.content->languages, content.content->defaultLanguage);
    tools.journal = std::make_unique<SaveJournal>(*tools.store, *tools.files);
    tools.save =
        std::make_unique<LocalSave>(*tools.store, *tools.files, *tools.journal, tools.phrases->LanguageNames());
    tools.backups = std::make_unique<LocalBackups>(*tools.save, *tools.files, tools.clock);
    tools.transfer = std::make_unique<SaveTransfer>(*tools.save, *tools.backups, tools.clock);
    // A change a killed run left half done is finished before the save is read or replaced.
    if (!tools.journal->Recover()) {
        err << "brackwyn: a change a stopped game left half done in " << folders.dataDir
            << " could not be finished; nothing was changed\n";
        return false;
    }
    return true;
}

}

std::optional<std::string> ReadSaveFile(const std::string& file) {
    std::error_code code;
    // Checked before opening, since reading a pipe or device could block or never end.
    if (!std::filesystem::is_regular_file(file, code)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, code);
    // A file of exactly kMaxFileBytes still passes. An empty file gives an empty text, not
    // nothing.
    if (code || size > AtomicDataFiles::kMaxFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return std::nullopt;
    return text;
}

bool WriteSaveFile(const std::string& file, const std::string& text) {
    std::error_code code;
    // Made absolute so that a bare name has a folder to split off: "a.txt" run from /home/p gives
    // folder /home/p and name a.txt. A path ending in a slash has no file name and is refused.
    const std::filesystem::path target = std::filesystem::absolute(file, code);
    if (code || file.empty() || !target.has_filename()) return false;
    AtomicDataFiles folder(target.parent_path().string());
    return folder.Write(target.filename().string(), text);
}

int ExportSaveCommand(const SaveCommandFolders& folders, const std::string& file, std::ostream& out,
                      std::ostream& err) {
    SaveTools tools;
    if (!OpenTools(folders, tools, err)) return kFailed;
    if (!WriteSaveFile(file, tools.transfer->ExportText())) {
        err << "brackwyn: " << FormatPhrase(tools.phrases->Text("SAVE_EXPORT_FAILED"), {file}) << "\n";
        return kFailed;
    }
    out << FormatPhrase(tools.phrases->Text("SAVE_EXPORTED"), {file}) << "\n";
    return 0;
}

int ImportSaveCommand(const SaveCommandFolders& folders, const std::string& file, std::ostream& out,
                      std::ostream& err) {
    SaveTools tools;
    if (!OpenTools(folders, tools, err)) return kFailed;
    // Read after the tools are open, because the failure message needs the phrase table.
    const std::optional<std::string> text = ReadSaveFile(file);
    if (!text) {
        err << "brackwyn: " << FormatPhrase(tools.phrases->Text("SAVE_FILE_NOT_READ"), {file}) << "\n";
        return kFailed;
    }
    const LocalBackups::Change change = tools.transfer->Import(*text);
    // Worded before the outcome is checked, as the same message serves success and failure; only
    // the stream and exit status differ.
    const std::string message = DescribeChange(*tools.phrases, change, "SAVE_IMPORTED");
    if (change.outcome != LocalBackups::Outcome::Done) {
        err << "brackwyn: " << message << "\n";
        return kFailed;
    }
    out << message << "\n";
    return 0;
}
