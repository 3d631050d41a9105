#pragma once
// One row of the monster list: a button with the monster's name, level,
// health, attack and defence in the current language.
#include <string>

#include "combat/Monster.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"

class MonsterButtonController : public Button {
public:
    explicit MonsterButtonController(std::string name);

    void Show(const Monster& monster, const PhraseTable& phrases);

    Label& monsterName;
    Label& monsterLevel;
    Label& monsterHp;
    Label& monsterAttack;
    Label& monsterDefence;
};
