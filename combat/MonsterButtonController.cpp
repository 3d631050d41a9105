#include "combat/MonsterButtonController.h"

#include "core/GameManager.h"
#include "platform/PhraseFormat.h"

namespace {
constexpr const char* kLevelPattern = "Level: {0}";
constexpr const char* kHpPattern = "HP: {0}";
constexpr const char* kAttackPattern = "ATK: {0}";
constexpr const char* kDefencePattern = "DEF: {0}";

std::string Compact(const char* pattern, std::int64_t value) {
    return FormatPhrase(pattern, {GameManager::ChangeNumber(value)});
}
}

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

void MonsterButtonController::SetReward(const std::string& experience, std::int64_t gold) {
    monsterExp.SetText(experience);
    monsterGold.SetText(GameManager::ChangeNumber(gold));
}

void MonsterButtonController::SetDanger(const std::string& word, Rgba colour, const std::string& icon) {
    monsterDanger.SetText(word);
    monsterDanger.SetColor(colour);
    dangerIcon.SetSprite(icon);
}

void MonsterButtonController::SetLevel(std::int32_t level) {
    monsterLevel.SetText(FormatPhrase(kLevelPattern, {static_cast<std::int64_t>(level)}));
}

void MonsterButtonController::SetHP(std::int64_t hp) { monsterHp.SetText(Compact(kHpPattern, hp)); }
void MonsterButtonController::SetAttack(std::int32_t attack) { monsterAttack.SetText(Compact(kAttackPattern, attack)); }
void MonsterButtonController::SetDefence(std::int32_t defence) {
    monsterDefence.SetText(Compact(kDefencePattern, defence));
}
