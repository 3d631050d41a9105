#pragma once
// The language selector; the phrase table keeps the chosen language.
#include <array>

#include "platform/Control.h"
#include "platform/PhraseTable.h"

class LanguageDropdown {
public:
    static constexpr std::array<const char*, 8> kLanguages = {
        "English", "French", "Polish", "Portuguese", "Spanish", "German", "Russian", "Italian"};
    // Each language as its own speakers name it, in the order above; the stored value stays the English name.
    static constexpr std::array<const char*, 8> kOwnNames = {"English", "Français", "Polski",  "Português",
                                                             "Español", "Deutsch",  "Русский", "Italiano"};
    // The catalogues' stored names are English, so English needs no table of display names.
    static constexpr const char* kStoredNamesLanguage = "English";

    LanguageDropdown(PhraseTable& phrases, Dropdown& dropdown) : phrases_(phrases), m_Dropdown(dropdown) {}
    void Start();
    void DropdownValueChanged(Dropdown& change);

private:
    PhraseTable& phrases_;
    Dropdown& m_Dropdown;
};
