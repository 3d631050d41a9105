/*
 * Drives the game through its controls with one scheduled step at a time. Step clears popups,
 * performs the current phase through Act and moves phase_ on, wrapping at Phase::Count. The order
 * of the phases matters: a phase that taps a list, slot or button relies on an earlier one having
 * opened its screen. Taps that find nothing usable are skipped and the cycle goes on, so a blocked
 * screen never stalls the run.
 */
#include "host/common/AutoPlayer.h"

#include <algorithm>

#include "scene/Scene.h"

namespace {
constexpr const char* kDialogBtn = "DialogPopup/DialogPopupBtn";
// The shop lists the catalogue from its weakest items, which a low-level player can equip.
constexpr std::size_t kCheapestOffers = 4;
}

// Each run starts at a different point of the cycle, so short runs still reach every screen.
AutoPlayer::AutoPlayer(Scene& scene, std::uint32_t seed)
    : scene_(scene), chooser_(seed), phase_(static_cast<int>(seed % static_cast<std::uint32_t>(Phase::Count))) {}

// The repeating task holds this object's pointer, so it must end with the object.
AutoPlayer::~AutoPlayer() { scene_.host.scheduler.Cancel(timer_); }

void AutoPlayer::Start() { timer_ = scene_.host.scheduler.Repeat(kStepSeconds, kStepSeconds, [this] { Step(); }); }

void AutoPlayer::Step() {
    // Screens take no taps while they slide.
    if (scene_.menuController.IsAnimating()) return;
    // Does nothing when the popup is not open, so it can run on each step.
    Tap("TOSPopup/acceptBtn");
    scene_.menuController.HideInfoPopup();
    const auto phase = static_cast<Phase>(phase_);
    // The auto-fight runs on its own while the player watches.
    if (phase == Phase::Watch && ++autoFightSteps_ < kAutoFightSteps) return;
    // With kAutoFightSteps at 8, seven watching steps return early and the eighth gets here, about
    // two seconds at a quarter second each.
    autoFightSteps_ = 0;
    Act(phase);
    phase_ = (phase_ + 1) % static_cast<int>(Phase::Count);
}

void AutoPlayer::Act(Phase phase) {
    switch (phase) {
        case Phase::Monsters: Open("monsters"); break;
        case Phase::Fight: {
            auto* list = scene_.controls.Root().FindAs<RecyclingList>("MonstersGUI/monsterList");
            // The row depends on the player's level, so its path is taken from the list instead of
            // being a constant.
            if (list != nullptr) Tap(list->AcquireRow(StrongestMonsterRow())->Path());
            break;
        }
        case Phase::AutoFight: Tap("FightGUI/autoBtn"); break;
        case Phase::Watch: break;
        case Phase::StopAutoFight: Tap("AutoGUI/stopBtn"); break;
        case Phase::Shop: Open("shop"); break;
        case Phase::Buy: TapSlotAndConfirm("ShopGUI/shopGrid", kCheapestOffers); break;
        case Phase::Equipment: Open("eq"); break;
        case Phase::Equip: TapSlotAndConfirm("EQGUI/backpack", Owned()); break;
        case Phase::Blacksmith: Open("blacksmith"); break;
        case Phase::Upgrade:
            if (chooser_() % 2 == 0) TapSlotAndConfirm("BlacksmithGUI/backpack", Owned());
            else TapSlotAndConfirm("BlacksmithGUI/equipped");
            break;
        case Phase::MiniGame: Tap("BSMiniGame/stopBtn"); break;
        case Phase::Quests: Open("quests"); break;
        case Phase::Ruins: Tap("QuestsGUI/ruinsBtn"); break;
        case Phase::Sell: Open("shop"); break;
        case Phase::Sold: TapSlotAndConfirm("ShopGUI/backpack", Owned()); break;
        case Phase::Count: break;
    }
}

void AutoPlayer::Open(const std::string& menu) {
    scene_.menuController.HideDialogPopup();
    scene_.menuController.GoToMenu(menu);
}

bool AutoPlayer::Tap(const std::string& path) {
    auto* button = scene_.controls.Root().FindAs<Button>(path);
    // Direct calls to Click would bypass the state of the screen, so hidden or disabled buttons
    // are refused here.
    if (button == nullptr || !button->IsOpen() || !button->IsInteractive()) return false;
    button->Click();
    return true;
}

void AutoPlayer::TapSlotAndConfirm(const std::string& grid, std::size_t firstSlots) {
    Control* container = scene_.controls.Root().Find(grid);
    if (container == nullptr) return;
    // Three owned items in a grid of twenty slots give choices 0 to 2. With nothing owned the
    // result is 0, and the return below also keeps the modulo from dividing by zero.
    const std::size_t choices = std::min(firstSlots, container->Children().size());
    if (choices == 0) return;
    const std::size_t slot = chooser_() % choices;
    // The dialog is confirmed only when the slot took the tap, otherwise a dialog left from
    // something else could be accepted.
    if (Tap(container->Children()[slot]->Path())) Tap(kDialogBtn);
}

std::size_t AutoPlayer::Owned() const { return scene_.items.GetInventory().size(); }

// Takes the last monster whose level the player has reached, which is the strongest when the
// catalogue rises by level. Levels 1, 3 and 5 with a player at 4 give row 1; if none fits, row 0
// is used.
int AutoPlayer::StrongestMonsterRow() const {
    const std::int32_t level = scene_.statsController.GetLevel();
    int row = 0;
    for (std::size_t i = 0; i < scene_.content.monsters.size(); ++i) {
        if (scene_.content.monsters[i].level <= level) row = static_cast<int>(i);
    }
    return row;
}
