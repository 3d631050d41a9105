#pragma once
// One row of the monster list: a button with the monster's picture, name,
// level, health, attack and defence, the reward of a win, a danger cue in
// words, colour and icon, and a marker on the monster nearest the player.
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
    void SetReward(const std::string& experience, std::int64_t gold);
    void SetDanger(const std::string& word, Rgba colour, const std::string& icon);

    Label& monsterName;
    Label& monsterLevel;
    Label& monsterHp;
    Label& monsterAttack;
    Label& monsterDefence;
    Picture& monsterPicture;
    Label& monsterExp;
    Label& monsterGold;
    Label& monsterDanger;
    Picture& dangerIcon;
    Panel& nearMarker;
};
