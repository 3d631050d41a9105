#pragma once
// One row of the monster list: a button with the monster's picture, name,
// level, health, attack and defence.
#include <cstdint>
#include <string>

#include "platform/Control.h"

class MonsterButtonController : public Button {
public:
    explicit MonsterButtonController(std::string name);

    void SetName(const std::string& name) { monsterName.SetText(name); }
    void SetLevel(std::int32_t level);
    void SetHP(std::int64_t hp);
    void SetAttack(std::int32_t attack);
    void SetDefence(std::int32_t defence);

    Label& monsterName;
    Label& monsterLevel;
    Label& monsterHp;
    Label& monsterAttack;
    Label& monsterDefence;
    Picture& monsterPicture;
};
