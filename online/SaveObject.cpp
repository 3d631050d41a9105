#include "online/SaveObject.h"

#include <limits>

#include "platform/Json.h"

namespace {
template <typename T>
bool ReadMember(const Json& json, const char* name, T& field) {
    auto member = json.find(name);
    if (member == json.end()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!member->is_string()) return false;
        field = member->get<std::string>();
        return true;
    } else {
        if (!member->is_number_integer()) return false;
        if (member->is_number_unsigned()) {
            const auto value = member->get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            field = static_cast<T>(value);
            return true;
        }
        const auto value = member->get<std::int64_t>();
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
        field = static_cast<T>(value);
        return true;
    }
}
}

std::string SaveObjectToJson(const SaveObject& r) {
    Json json;
    json["backpack"] = r.backpack;
    json["equipped"] = r.equipped;
    json["level"] = r.level;
    json["hp"] = r.hp;
    json["energy"] = r.energy;
    json["gold"] = r.gold;
    json["exp"] = r.exp;
    json["fights"] = r.fights;
    json["ruins"] = r.ruins;
    json["tasks"] = r.tasks;
    json["atk"] = r.atk;
    json["def"] = r.def;
    json["taskInit"] = r.taskInit;
    json["taskKills"] = r.taskKills;
    json["taskKillsCount"] = r.taskKillsCount;
    json["taskMonster"] = r.taskMonster;
    json["taskItem"] = r.taskItem;
    json["taskItemLevel"] = r.taskItemLevel;
    json["savedAt"] = r.savedAt;
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SaveObject> SaveObjectFromJson(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    SaveObject r;
    const bool ok = ReadMember(*json, "backpack", r.backpack) && ReadMember(*json, "equipped", r.equipped) &&
                    ReadMember(*json, "level", r.level) && ReadMember(*json, "hp", r.hp) &&
                    ReadMember(*json, "energy", r.energy) && ReadMember(*json, "gold", r.gold) &&
                    ReadMember(*json, "exp", r.exp) && ReadMember(*json, "fights", r.fights) &&
                    ReadMember(*json, "ruins", r.ruins) && ReadMember(*json, "tasks", r.tasks) &&
                    ReadMember(*json, "atk", r.atk) && ReadMember(*json, "def", r.def) &&
                    ReadMember(*json, "taskInit", r.taskInit) && ReadMember(*json, "taskKills", r.taskKills) &&
                    ReadMember(*json, "taskKillsCount", r.taskKillsCount) &&
                    ReadMember(*json, "taskMonster", r.taskMonster) && ReadMember(*json, "taskItem", r.taskItem) &&
                    ReadMember(*json, "taskItemLevel", r.taskItemLevel) && ReadMember(*json, "savedAt", r.savedAt);
    if (!ok) return std::nullopt;
    return r;
}
