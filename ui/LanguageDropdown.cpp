/*
 * Offers the languages under their own names and passes the player's pick to the phrase table.
 */
#include "ui/LanguageDropdown.h"

void LanguageDropdown::Start() {
    m_Dropdown.SetOptions({kOwnNames.begin(), kOwnNames.end()});
    const std::string& current = phrases_.CurrentLanguage();
    // A current language missing from the list leaves index 0, English, on show.
    int index = 0;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (current == kLanguages[i]) index = static_cast<int>(i);
    }
    m_Dropdown.SetCaption(kOwnNames[static_cast<std::size_t>(index)]);
    m_Dropdown.SetValueWithoutNotify(index);
    m_Dropdown.ValueChanged().Add([this](int) { DropdownValueChanged(m_Dropdown); });
}

void LanguageDropdown::DropdownValueChanged(Dropdown& change) {
    // A negative value turns into a huge index here and fails the range check.
    const auto index = static_cast<std::size_t>(change.Value());
    if (index < kLanguages.size()) phrases_.SetLanguage(kLanguages[index]);
}
