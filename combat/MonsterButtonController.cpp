/*
 * Creates the child controls of a list row and fills them in separate steps. Show writes the
 * monster's own figures, while SetReward and SetDanger write what the caller has worked out. The
 * picture and the near marker are left to the caller, so a reused row keeps its old ones until
 * they are set.
 */
#include "combat/MonsterButtonController.h"

#include "core/GameManager.h"
#include "platform/PhraseFormat.h"

// The members are references bound here for good, so the children can be altered later but not
// replaced.
MonsterButtonController::MonsterButtonController(std::string name)
    : Button(std::move(name)),
      monsterName(Make<Label>("monsterName")),
      monsterLevel(Make<Label>("monsterLevel")),
      monsterHp(Make<Label>("monsterHp")),
      monsterAttack(Make<Label>("monsterAttack")),
      monsterDefence(Make<Label>("monsterDefence")),
      monsterPicture(Make<Picture>("monsterPicture")),
      monsterExp(Make<Label>("monsterExp")),
      monsterGold(Make<Label>("monsterGold")),
      monsterDanger(Make<Label>("monsterDanger")),
      dangerIcon(Make<Picture>("dangerIcon")),
      nearMarker(Make<Panel>("nearMarker")) {}

// Experience arrives as finished text, whereas gold is a raw amount formatted here.
void MonsterButtonController::SetReward(const std::string& experience, std::int64_t gold) {
    monsterExp.SetText(experience);
    monsterGold.SetText(GameManager::ChangeNumber(gold));
}

void MonsterButtonController::SetDanger(const std::string& word, Rgba colour, const std::string& icon) {
    monsterDanger.SetText(word);
    monsterDanger.SetColor(colour);
    dangerIcon.SetSprite(icon);
}

void MonsterButtonController::Show(const Monster& monster, const PhraseTable& phrases) {
    auto compact = [&](const char* key, std::int64_t value) {
        return FormatPhrase(phrases.Text(key), {GameManager::ChangeNumber(value)});
    };
    monsterName.SetText(phrases.MonsterName(monster.name));
    // The level goes in as a plain number, without the ChangeNumber formatting the other figures
    // get.
    monsterLevel.SetText(FormatPhrase(phrases.Text("MONSTER_ROW_LEVEL"), {static_cast<std::int64_t>(monster.level)}));
    monsterHp.SetText(compact("MONSTER_ROW_HP", monster.hp));
    monsterAttack.SetText(compact("MONSTER_ROW_ATTACK", monster.attack));
    monsterDefence.SetText(compact("MONSTER_ROW_DEFENCE", monster.deff));
}
