#include "ui/LanguageDropdown.h"

void LanguageDropdown::Start() {
    m_Dropdown.SetOptions({kLanguages.begin(), kLanguages.end()});
    const std::string& current = phrases_.CurrentLanguage();
    m_Dropdown.SetCaption(current);
    int index = 0;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (current == kLanguages[i]) index = static_cast<int>(i);
    }
    m_Dropdown.SetValueWithoutNotify(index);
    m_Dropdown.ValueChanged().Add([this](int) { DropdownValueChanged(m_Dropdown); });
}

void LanguageDropdown::DropdownValueChanged(Dropdown& change) { phrases_.SetLanguage(change.Caption()); }
