/*
 * Writes a save record as one flat JSON object and reads it back through parser events. The reader
 * remembers the last known key at the top level, stores the next value straight into the matching
 * field, and then forgets the key. Depth tells the record's own members from nested content, and
 * one bit for each member notes a value of the wrong type or range. A record is returned only if
 * the text parsed to its end and no bit is set.
 */
#include "online/SaveObject.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/Json.h"

namespace {
// Reads the record's members straight from the parser's events, so that no tree is built for the text. As with a
// tree, a repeated member counts by its last value, and nested values of members it does not know are skipped.
class RecordReader final : public nlohmann::json_sax<Json> {
public:
    // The names must match those SaveObjectToJson writes, as an unknown name is skipped without an
    // error. The fields are addresses within the caller's record, which has to outlive the reader.
    // A member's position in this list is also its bit in wrongMembers_.
    explicit RecordReader(SaveObject& record)
        : fields_{{{"backpack", &record.backpack},
                   {"equipped", &record.equipped},
                   {"level", &record.level},
                   {"hp", &record.hp},
                   {"energy", &record.energy},
                   {"gold", &record.gold},
                   {"exp", &record.exp},
                   {"fights", &record.fights},
                   {"ruins", &record.ruins},
                   {"tasks", &record.tasks},
                   {"atk", &record.atk},
                   {"def", &record.def},
                   {"taskInit", &record.taskInit},
                   {"taskKills", &record.taskKills},
                   {"taskKillsCount", &record.taskKillsCount},
                   {"taskMonster", &record.taskMonster},
                   {"taskItem", &record.taskItem},
                   {"taskItemLevel", &record.taskItemLevel},
                   {"savedAt", &record.savedAt}}} {}

    // Whether every member it knows held a value of its type and range.
    bool Valid() const { return wrongMembers_ == 0; }

    bool null() override { return Other(); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return Integer(value); }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool binary(binary_t&) override { return Other(); }
    bool string(string_t& value) override {
        // Text in nested content or under an unknown name is passed over; a bare string as the
        // whole document stops the parse.
        if (!AtMember()) return depth_ > 0;
        if (auto* field = std::get_if<std::string*>(&fields_[member_].field)) {
            **field = std::move(value);
            return Held(true);
        }
        return Held(false);
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Keys inside nested objects are ignored, so a "gold" within an unknown member cannot
        // overwrite the record's gold.
        if (depth_ != 1) return true;
        member_ = kNoMember;
        for (std::size_t i = 0; i < fields_.size() && member_ == kNoMember; ++i) {
            if (name == fields_[i].name) member_ = i;
        }
        return true;
    }
    // Returning false makes sax_parse report failure instead of throwing.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    using Field = std::variant<std::string*, std::int32_t*, std::int64_t*>;
    struct Member {
        const char* name;
        Field field;
    };
    static constexpr std::size_t kNoMember = static_cast<std::size_t>(-1);

    bool AtMember() const { return depth_ == 1 && member_ != kNoMember; }
    // A value outside an object is no record: the parse stops.
    bool Other() {
        if (depth_ == 0) return false;
        // A null, boolean, fraction or binary value fits no field, so under a known name it marks
        // that member as wrong.
        return AtMember() ? Held(false) : true;
    }
    template <typename Number>
    bool Integer(Number value) {
        if (!AtMember()) return depth_ > 0;
        return Held(std::visit(
            [value](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                // The text case is split off at compile time because std::in_range accepts only
                // integer types.
                if constexpr (std::is_same_v<T, std::string>) {
                    return false;
                } else if (!std::in_range<T>(value)) {
                    return false;
                } else {
                    *field = static_cast<T>(value);
                    return true;
                }
            },
            fields_[member_].field));
    }
    bool Held(bool ofItsType) {
        // Callers check AtMember first, so the shift stays below 19 and fits the 32 bits. For
        // "level", at position 2, the bit is 4: a text value sets it, and a later 3 for the same
        // name clears it again.
        const std::uint32_t bit = std::uint32_t{1} << member_;
        wrongMembers_ = ofItsType ? wrongMembers_ & ~bit : wrongMembers_ | bit;
        member_ = kNoMember;
        return true;
    }
    bool Open(bool object) {
        // An array as the whole document is refused at once.
        if (depth_ == 0 && !object) return false;
        // Marked before the depth rises, since AtMember holds only at depth 1. Held also forgets
        // the key, so nothing is pending when the nested value closes.
        if (AtMember()) Held(false);
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    std::array<Member, 19> fields_;
    std::size_t member_ = kNoMember;
    std::size_t depth_ = 0;
    std::uint32_t wrongMembers_ = 0;
};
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
    // Bytes that are not valid UTF-8 are written as the replacement character; a strict dump would
    // throw and leave no text at all.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SaveObject> SaveObjectFromJson(std::string_view text) {
    SaveObject record;
    RecordReader reader(record);
    // A failure may leave the record partly filled, which is why it is dropped whole. A member
    // absent from the text is no failure: its field keeps the value a new SaveObject has.
    if (!Json::sax_parse(text.begin(), text.end(), &reader) || !reader.Valid()) return std::nullopt;
    return record;
}
