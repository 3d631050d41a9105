#pragma once
// The line that tells what an offered item changes against the one worn in
// its slot ("+1.23K attack · -5 defence"), gains in green, losses in red.
#include <string>

#include "items/Item.h"
#include "platform/PhraseTable.h"

class Items;

std::string CompareWithWorn(const Item& offered, const Items& items, PhraseTable& phrases);
