#pragma once
// The cloud save record: the whole game state as one JSON object, members in
// declaration order. Reading takes the members in any order, ignores unknown
// ones and leaves missing ones at 0 or empty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct SaveObject {
    std::string backpack;
    std::string equipped;
    std::int32_t level = 0;
    std::int64_t hp = 0;
    std::int32_t energy = 0;
    std::int64_t gold = 0;
    std::int64_t exp = 0;
    std::int32_t fights = 0;
    std::int32_t ruins = 0;
    std::int32_t tasks = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t taskInit = 0;
    std::int32_t taskKills = 0;
    std::int32_t taskKillsCount = 0;
    std::string taskMonster;
    std::string taskItem;
    std::int32_t taskItemLevel = 0;
    // When the copy was made, local "yyyy-MM-dd HH:mm:ss"; empty in copies of older builds.
    std::string savedAt;
};

std::string SaveObjectToJson(const SaveObject& record);
// Nothing when the text is not a JSON object or a member has the wrong type or range.
std::optional<SaveObject> SaveObjectFromJson(std::string_view text);
