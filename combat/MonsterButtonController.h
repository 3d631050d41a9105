#pragma once
// One row of the monster list: a button with the monster's picture, name,
// level, health, attack and defence, the reward of a win, a danger cue in
// words, colour and icon, and a marker on the monster nearest the player.
#include <cstdint>
#include <string>

#include "combat/Monster.h"
#include "platform/Control.h"
#include "platform/PhraseTable.h"

class MonsterButtonController : public Button {
public:
    explicit MonsterButtonController(std::string name);

    void Show(const Monster& monster, const PhraseTable& phrases);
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
