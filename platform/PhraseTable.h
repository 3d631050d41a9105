#pragma once
// Translated texts by phrase key in the current language. The chosen language
// is kept in the preference store under the table's own key, so a reset of
// the store forgets it. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"

struct PhraseLanguage {
    std::string name;
    std::map<std::string, std::string> texts;
    // Display names by the catalogue's stored (English) name.
    std::map<std::string, std::string> monsterNames;
    std::map<std::string, std::string> itemNames;
};

class PhraseTable {
public:
    static constexpr const char* kLanguageKey = "PhraseTable.Language";

    PhraseTable(PreferenceStore& store, std::vector<PhraseLanguage> languages, std::string defaultLanguage);
    const std::string& CurrentLanguage() const { return current_; }
    std::vector<std::string> LanguageNames() const;
    // Unknown names are ignored.
    void SetLanguage(const std::string& name);
    // The key itself when no text exists, so a missing phrase is visible but harmless.
    std::string Text(const std::string& key) const;
    // What the current language calls a monster or an item; the stored name itself when it has no name for it.
    // Files, tasks and the set check keep matching on the stored name.
    std::string MonsterName(const std::string& storedName) const;
    std::string ItemName(const std::string& storedName) const;
    // Display names that come after the table was made (the window loads them after its first frame). When the
    // language shown gains names, everything that shows them refreshes as after a switch.
    void AddDisplayNames(std::vector<PhraseLanguage> named);
    // Runs after every language switch.
    void OnLanguageChanged(std::function<void()> callback) { changed_.push_back(std::move(callback)); }

private:
    const PhraseLanguage* Find(const std::string& name) const;
    PhraseLanguage* Find(const std::string& name);
    void NotifyChanged();
    std::string DisplayName(std::map<std::string, std::string> PhraseLanguage::*names,
                            const std::string& storedName) const;

    PreferenceStore& store_;
    std::vector<PhraseLanguage> languages_;
    std::string default_;
    std::string current_;
    std::vector<std::function<void()>> changed_;
};
