/*
 * Subtracts the worn item's stats from the offered item's and puts both signed differences,
 * coloured by direction, into one phrase.
 */
#include "items/ItemCompare.h"

#include "core/GameManager.h"
#include "items/Items.h"
#include "platform/PhraseFormat.h"

namespace {
constexpr const char* kGainColor = "<color=#7EE07E>";
constexpr const char* kLossColor = "<color=#FF7B7B>";
constexpr const char* kColorEnd = "</color>";

std::string Change(std::int64_t change) {
    const std::string number = GameManager::ChangeNumberSigned(change);
    // Zero is neither gain nor loss, so it stays uncoloured.
    if (change == 0) return number;
    return (change > 0 ? kGainColor : kLossColor) + number + kColorEnd;
}
}

std::string CompareWithWorn(const Item& offered, const Items& items, PhraseTable& phrases) {
    std::int64_t attack = offered.attack;
    std::int64_t deff = offered.deff;
    const std::int32_t worn = items.GetEqItemByType(offered.type);
    // With nothing worn in that slot, the offered stats count in full. Offering 120 attack against
    // a worn 150 gives -30, in the loss colour.
    if (worn != -1) {
        const Item& current = *items.GetEquipped()[static_cast<std::size_t>(worn)];
        attack -= current.attack;
        deff -= current.deff;
    }
    return FormatPhrase(phrases.Text("COMPARE_LINE"), {Change(attack), Change(deff)});
}
