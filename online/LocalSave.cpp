/*
 * Copies the game's stored values and two item lists into an archive, and puts an archive in their
 * place. Both directions walk the same rule table, so a stored value without a rule is not
 * captured and is gone after an archive is applied; the language and the journal's unit number are
 * handled apart. Applying runs inside one journal unit: the store is wiped, the values are
 * written, and then the lists are placed or staged.
 */
#include "online/LocalSave.h"

#include "core/EncryptorDecryptor.h"
#include "items/Items.h"
#include "platform/PhraseTable.h"

LocalSave::LocalSave(PreferenceStore& store, DataFiles& files, SaveJournal& journal, std::vector<std::string> languages)
    : store_(store), files_(files), journal_(journal), prefs_(store), languages_(std::move(languages)) {}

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
            // A plain or own setting is read with its default, so it enters the archive even when
            // the store has no value for it. The braces widen the number to 64 bits, the one
            // number type an archive value can hold.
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
    {
        // The inner block ends the unit before the journal is asked how it went; asked inside the
        // block, LastUnitApplied could not yet speak for this unit.
        const SaveUnit unit(journal_);
        WriteValues(archive);
        if (placeLists_) {
            placeLists_(archive);
        } else {
            journal_.StageFile(Items::kBackpackFile, EncryptorDecryptor::Encrypt(InventoryToJson(archive.backpack)));
            journal_.StageFile(Items::kEquippedFile, EncryptorDecryptor::Encrypt(InventoryToJson(archive.equipped)));
        }
    }
    return journal_.LastUnitApplied() && journal_.Problem() == SaveProblem::None;
}

void LocalSave::WriteValues(const SaveArchive& archive) {
    // The journal tells a committed unit from an uncommitted one by this number: it must survive the wipe.
    const std::int32_t unit = prefs_.ReadPlainInt(SaveJournal::kUnitKey, 0);
    // Without the wipe, a value the archive lacks would keep its old content and mix two saves.
    store_.DeleteAll();
    prefs_.WritePlainInt(SaveJournal::kUnitKey, unit);
    for (const StoredValueRule& rule : StoredValueRules()) {
        const SaveArchive::Value* value = archive.Find(rule.name);
        if (value == nullptr) continue;
        if (rule.kind == StoredKind::Plain) {
            // The narrowing relies on the rule's range, which ReadArchive checks before an archive
            // gets here. std::get throws if the value holds text instead of a number.
            prefs_.WritePlainInt(rule.name, static_cast<std::int32_t>(std::get<std::int64_t>(*value)));
        } else if (rule.kind == StoredKind::Own) {
            store_.SetInt(rule.name, static_cast<std::int32_t>(std::get<std::int64_t>(*value)));
        } else if (const auto* number = std::get_if<std::int64_t>(value)) {
            // Both protected number kinds share the 64-bit writer, as CaptureValues reads both
            // back as text and parses them alike.
            prefs_.WriteInt64(rule.name, *number);
        } else {
            prefs_.WriteText(rule.name, std::get<std::string>(*value));
        }
    }
    if (const SaveArchive::Value* language = archive.Find(SaveArchive::kLanguageName)) {
        store_.SetString(PhraseTable::kLanguageKey, std::get<std::string>(*language));
    }
}
