#include "online/LocalSave.h"

#include <algorithm>

#include "core/EncryptorDecryptor.h"
#include "items/Items.h"
#include "platform/PhraseTable.h"

LocalSave::LocalSave(PreferenceStore& store, DataFiles& files, std::vector<std::string> languages)
    : store_(store), files_(files), prefs_(store), languages_(std::move(languages)) {}

SaveArchive LocalSave::Capture(const std::string& savedAt, const std::string& reason) {
    SaveArchive archive;
    archive.savedAt = savedAt;
    archive.reason = reason;
    CaptureValues(archive);
    archive.backpack = CaptureList(Items::kBackpackFile);
    archive.equipped = CaptureList(Items::kEquippedFile);
    return archive;
}

void LocalSave::CaptureValues(SaveArchive& archive) {
    for (const StoredValueRule& rule : StoredValueRules()) {
        if (rule.kind == StoredKind::Plain) {
            archive.values.push_back({rule.name, std::int64_t{prefs_.ReadPlainInt(rule.name, rule.plainDefault)}});
            continue;
        }
        if (rule.kind == StoredKind::Own) {
            archive.values.push_back({rule.name, std::int64_t{store_.GetInt(rule.name, rule.plainDefault)}});
            continue;
        }
        // A missing value stays missing; one that does not read back counts as missing, as the game reads it.
        auto text = prefs_.ReadText(rule.name);
        if (!text) continue;
        if (rule.kind != StoredKind::Int32 && rule.kind != StoredKind::Int64) {
            archive.values.push_back({rule.name, *text});
        } else if (auto number = ParseInt64(*text)) {
            archive.values.push_back({rule.name, *number});
        }
    }
    const std::string language = store_.GetString(PhraseTable::kLanguageKey, "");
    if (!language.empty()) archive.values.push_back({SaveArchive::kLanguageName, language});
}

std::vector<ItemRef> LocalSave::CaptureList(const char* file) {
    auto content = files_.Read(file);
    if (!content) return {};
    // The game sets a damaged list file aside at start and plays on with an empty list; so does the copy.
    return Items::ParseScrambled(*content).value_or(std::vector<ItemRef>{});
}

bool LocalSave::Apply(const SaveArchive& archive) {
    Reached(Step::Starting);
    if (!files_.Write(kJournalFile, WriteArchive(archive))) return false;
    Reached(Step::Journalled);
    return Replace(archive);
}

bool LocalSave::Replace(const SaveArchive& archive) {
    if (!files_.Write(Items::kBackpackFile, EncryptorDecryptor::Encrypt(InventoryToJson(archive.backpack)))) {
        return false;
    }
    Reached(Step::BackpackWritten);
    if (!files_.Write(Items::kEquippedFile, EncryptorDecryptor::Encrypt(InventoryToJson(archive.equipped)))) {
        return false;
    }
    Reached(Step::EquippedWritten);
    WriteValues(archive);
    // The store's setters report nothing: what reads back tells whether the commit held.
    if (!ValuesHeld(archive)) return false;
    Reached(Step::ValuesWritten);
    files_.Delete(kJournalFile);
    return true;
}

void LocalSave::WriteValues(const SaveArchive& archive) {
    // One commit: the store holds either every old value or every new one.
    const PreferenceBatch batch(store_);
    store_.DeleteAll();
    for (const StoredValueRule& rule : StoredValueRules()) {
        const SaveArchive::Value* value = archive.Find(rule.name);
        if (value == nullptr) continue;
        if (rule.kind == StoredKind::Plain) {
            prefs_.WritePlainInt(rule.name, static_cast<std::int32_t>(std::get<std::int64_t>(*value)));
        } else if (rule.kind == StoredKind::Own) {
            store_.SetInt(rule.name, static_cast<std::int32_t>(std::get<std::int64_t>(*value)));
        } else if (const auto* number = std::get_if<std::int64_t>(value)) {
            prefs_.WriteInt64(rule.name, *number);
        } else {
            prefs_.WriteText(rule.name, std::get<std::string>(*value));
        }
    }
    if (const SaveArchive::Value* language = archive.Find(SaveArchive::kLanguageName)) {
        store_.SetString(PhraseTable::kLanguageKey, std::get<std::string>(*language));
    }
}

bool LocalSave::ValuesHeld(const SaveArchive& archive) {
    // What the store should read back: the archive's values, a plain setting it lacks at its default.
    std::vector<SaveArchive::NamedValue> expected;
    for (const StoredValueRule& rule : StoredValueRules()) {
        const SaveArchive::Value* value = archive.Find(rule.name);
        if (value != nullptr) expected.push_back({rule.name, *value});
        else if (rule.kind == StoredKind::Plain || rule.kind == StoredKind::Own) {
            expected.push_back({rule.name, std::int64_t{rule.plainDefault}});
        }
    }
    if (const SaveArchive::Value* language = archive.Find(SaveArchive::kLanguageName)) {
        expected.push_back({SaveArchive::kLanguageName, *language});
    }
    SaveArchive stored;
    CaptureValues(stored);
    return std::equal(expected.begin(), expected.end(), stored.values.begin(), stored.values.end(),
                      [](const auto& a, const auto& b) { return a.name == b.name && a.value == b.value; });
}

bool LocalSave::FinishPendingApply() {
    if (!files_.Exists(kJournalFile)) return false;
    auto text = files_.Read(kJournalFile);
    ArchiveRead read = text ? ReadArchive(*text, languages_) : ArchiveRead{{}, ArchiveProblem::Unreadable, {}};
    // Journals are written whole before anything changes; one that does not check out cannot be finished.
    if (!read.ok()) {
        files_.Delete(kJournalFile);
        return false;
    }
    return Replace(read.archive);
}
