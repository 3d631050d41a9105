/*
 * Fills one screen's level, health, energy and gold readouts and leads its back button to the
 * parent menu. Numbers arrive through SetBars, which compares them with the set it last showed,
 * rewrites the texts that differ and moves the sliders on each call. Start and OnShown both ask
 * GameManager to refresh the stats.
 */
#include "ui/CurrentMenuController.h"

#include "core/GameManager.h"
#include "platform/PhraseFormat.h"
#include "ui/MenuController.h"

namespace {
// Each suffix follows a translated word, and its numbers go in by argument position: energy 30 of
// 50 at 2 becomes the ENERGY word plus ": 30/50 [2/s]".
constexpr const char* kHealthSuffix = ": {0}/{1} <sprite index=0>";
constexpr const char* kLevelSuffix = ": {0}";
constexpr const char* kEnergySuffix = ": {0}/{1} [{2}/s]";
constexpr const char* kGoldSuffix = ": {0}";
}

CurrentMenuController::CurrentMenuController(const Scene& scene, GameManager& gameManager,
                                             MenuController& menuController, PhraseTable& phrases)
    : scene_(scene), gameManager_(gameManager), menuController_(menuController), phrases_(phrases) {}

void CurrentMenuController::Start() {
    gameManager_.RefreshStats();
    if (scene_.backGui != nullptr) scene_.backGui->AddListener([this] { Back(); });
}

void CurrentMenuController::OnShown() { gameManager_.RefreshStats(); }

void CurrentMenuController::SetBars(std::int32_t level, std::int64_t levelCur, std::int64_t levelMax,
                                    std::int64_t hpCur, std::int64_t hpMax, std::int32_t energyCur,
                                    std::int32_t energyMax, std::int32_t energyReg, std::int64_t gold) {
    // A null level slider means a screen without bars. The other bar controls are used unchecked
    // below, so a scene that sets this one must set them all.
    if (scene_.levelSlider == nullptr) return;
    const ShownBars now{phrases_.CurrentLanguage(), level, hpCur, hpMax, energyCur, energyMax, energyReg, gold};
    // The words come from the phrase table, so a language change rewrites every text even when no
    // number moved. The first call does too, and the short circuit keeps the empty shown_ from
    // being read.
    const bool reword = !shown_ || shown_->language != now.language;
    if (reword || shown_->level != level) {
        scene_.levelText->SetText(FormatPhrase(phrases_.Text("LEVEL") + kLevelSuffix, {std::int64_t{level}}));
    }
    // Casting before dividing keeps the fraction: 30 of 120 gives 0.25, where integer division
    // would give 0.
    scene_.levelSlider->SetValue(static_cast<float>(levelCur) / static_cast<float>(levelMax));
    if (reword || shown_->hpCur != hpCur || shown_->hpMax != hpMax) {
        scene_.hpText->SetText(FormatPhrase(phrases_.Text("BAR_HP") + kHealthSuffix,
                                            {GameManager::ChangeNumber(hpCur), GameManager::ChangeNumber(hpMax)}));
    }
    scene_.hpSlider->SetValue(static_cast<float>(hpCur) / static_cast<float>(hpMax));
    if (reword || shown_->energyCur != energyCur || shown_->energyMax != energyMax ||
        shown_->energyReg != energyReg) {
        scene_.energyText->SetText(
            FormatPhrase(phrases_.Text("ENERGY") + kEnergySuffix,
                         {std::int64_t{energyCur}, std::int64_t{energyMax}, std::int64_t{energyReg}}));
    }
    scene_.energySlider->SetValue(static_cast<float>(energyCur) / static_cast<float>(energyMax));
    if (reword || shown_->gold != gold) {
        scene_.goldText->SetText(
            FormatPhrase(phrases_.Text("GOLD") + kGoldSuffix, {GameManager::ChangeNumber(gold)}));
    }
    shown_ = now;
}

void CurrentMenuController::Back() { menuController_.GoToMenu(scene_.backMenu, true, false); }
