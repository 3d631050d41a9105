/*
 * Looks up phrases and display names in the language in use and tells listeners when what is shown
 * may have changed. The constructor restores the stored choice and SetLanguage replaces it. Text
 * falls back from the current language to the default one and then to the key, while monster and
 * item names go straight from the current language to the stored name.
 */
#include "platform/PhraseTable.h"

#include <utility>

PhraseTable::PhraseTable(PreferenceStore& store, std::vector<PhraseLanguage> languages, std::string defaultLanguage)
    : store_(store), languages_(std::move(languages)), default_(std::move(defaultLanguage)) {
    std::string stored = store_.GetString(kLanguageKey, "");
    // An empty or unlisted stored name gives the default, which is not itself checked against the
    // list.
    current_ = Find(stored) != nullptr ? stored : default_;
}

std::vector<std::string> PhraseTable::LanguageNames() const {
    std::vector<std::string> names;
    for (const auto& language : languages_) names.push_back(language.name);
    return names;
}

void PhraseTable::SetLanguage(const std::string& name) {
    if (Find(name) == nullptr) return;
    current_ = name;
    store_.SetString(kLanguageKey, name);
    // Comes after current_ is set, so callbacks that ask for texts get the new language. Choosing
    // the current language again also notifies.
    NotifyChanged();
}

void PhraseTable::AddDisplayNames(std::vector<PhraseLanguage> named) {
    bool shownGainsNames = false;
    for (PhraseLanguage& names : named) {
        PhraseLanguage* language = Find(names.name);
        if (language == nullptr) continue;
        // Must be read before the moves below, which take the contents of both maps.
        if (language->name == current_) shownGainsNames = !names.monsterNames.empty() || !names.itemNames.empty();
        language->monsterNames = std::move(names.monsterNames);
        language->itemNames = std::move(names.itemNames);
    }
    // Notifies once after the loop, when every language has its new names.
    if (shownGainsNames) NotifyChanged();
}

void PhraseTable::NotifyChanged() {
    for (auto& callback : changed_) callback();
}

std::string PhraseTable::Text(const std::string& key) const {
    // The language may have been forgotten by a reset of the store; keep showing the one in use.
    const PhraseLanguage* language = Find(current_);
    if (language != nullptr) {
        if (auto it = language->texts.find(key); it != language->texts.end()) return it->second;
    }
    // The pointer comparison skips a second search when the current language is the default.
    if (const PhraseLanguage* fallback = Find(default_); fallback != nullptr && fallback != language) {
        if (auto it = fallback->texts.find(key); it != fallback->texts.end()) return it->second;
    }
    return key;
}

std::string PhraseTable::MonsterName(const std::string& storedName) const {
    return DisplayName(&PhraseLanguage::monsterNames, storedName);
}

std::string PhraseTable::ItemName(const std::string& storedName) const {
    return DisplayName(&PhraseLanguage::itemNames, storedName);
}

// The member pointer selects which of the two name maps to search, so both kinds of name share one
// lookup.
std::string PhraseTable::DisplayName(std::map<std::string, std::string> PhraseLanguage::*names,
                                     const std::string& storedName) const {
    if (const PhraseLanguage* language = Find(current_); language != nullptr) {
        const auto& table = language->*names;
        if (auto it = table.find(storedName); it != table.end()) return it->second;
    }
    return storedName;
}

const PhraseLanguage* PhraseTable::Find(const std::string& name) const {
    for (const auto& language : languages_) {
        if (language.name == name) return &language;
    }
    return nullptr;
}

PhraseLanguage* PhraseTable::Find(const std::string& name) {
    // Casting const away is valid because this overload runs on a non-const table, whose
    // languages_ is itself non-const.
    return const_cast<PhraseLanguage*>(std::as_const(*this).Find(name));
}
