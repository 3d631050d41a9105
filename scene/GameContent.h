#pragma once
// Everything the scene is supplied with: catalogues, phrase texts, music track
// names and the configuration values. A file that does not load names itself
// and the problem instead of crashing the game.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/Monster.h"
#include "core/GPGSIds.h"
#include "items/Item.h"
#include "platform/PhraseTable.h"
#include "ui/MenuController.h"

struct GameContent {
    MonstersList monsters;
    ItemList items;
    std::vector<PhraseLanguage> languages;
    std::string defaultLanguage;
    GPGSIds ids;
    OutboundLinks links;
    std::vector<std::string> music;
};

struct ContentResult {
    std::optional<GameContent> content;
    std::string error;
};

// Reads a content file by its path under the content folder ("monsters.json").
using ContentReader = std::function<std::optional<std::string>(const std::string& path)>;

// The display names (names/<Language>.json) are the bulk of the content and no first screen shows one, so the
// window loads them apart, after its first frame (LoadDisplayNames); everything else loads them with the rest.
enum class DisplayNames { WithTheRest, Apart };

ContentResult LoadGameContent(const ContentReader& read, DisplayNames names = DisplayNames::WithTheRest);

struct DisplayNamesResult {
    std::vector<PhraseLanguage> languages;  // every language, with its display names only
    std::string error;                      // names the file that did not load; empty when all did
};

DisplayNamesResult LoadDisplayNames(const ContentReader& read);
