#pragma once
// The language selector; the phrase table keeps the chosen language.
#include <array>

#include "platform/Control.h"
#include "platform/PhraseTable.h"

class LanguageDropdown {
public:
    static constexpr std::array<const char*, 8> kLanguages = {
        "English", "French", "Polish", "Portuguese", "Spanish", "German", "Russian", "Italian"};

    LanguageDropdown(PhraseTable& phrases, Dropdown& dropdown) : phrases_(phrases), m_Dropdown(dropdown) {}
    void Start();
    void DropdownValueChanged(Dropdown& change);

private:
    PhraseTable& phrases_;
    Dropdown& m_Dropdown;
};
