#pragma once
// A started game signed in to the scripted game services, with helpers to put
// a cloud record in the slot and read what the player is shown.
#include "core/EncryptorDecryptor.h"
#include "online/CloudSave.h"
#include "online/SaveObject.h"
#include "support/TestGame.h"

inline std::string EmptyInventory() { return EncryptorDecryptor::Encrypt(R"({"inventory":[]})"); }

// A record that passes every check, with the three values the evaluation compares.
inline SaveObject Record(std::int32_t level, std::int64_t exp, std::int32_t fights) {
    SaveObject record;
    record.backpack = EmptyInventory();
    record.equipped = EmptyInventory();
    record.level = level;
    record.exp = exp;
    record.fights = fights;
    return record;
}

class OnlineTestGame : public TestGame {
protected:
    static constexpr double kSettle = 1.0;

    void SetUp() override {
        TestGame::SetUp();
        StartPlaying();
        host.services.signedIn = true;
        host.services.scores.clear();
        host.services.progress.clear();
    }
    CloudSave& cloud() { return host.scene().online->cloudSave; }
    void PutInSlot(const std::string& text) { host.services.slotData = CloudSave::StringToBytes(text); }
    void PutInSlot(const SaveObject& record) { PutInSlot(SaveObjectToJson(record)); }
    std::string SlotText() {
        return host.services.slotData ? CloudSave::BytesToString(*host.services.slotData) : std::string{};
    }
    std::string Shown() { return host.IsOpen("InfoPopup") ? host.Text("InfoPopup/InfoPopupText") : std::string{}; }
    bool Offered() { return host.IsOpen("DialogPopup"); }
    void SetLocal(std::int32_t level, std::int64_t exp, std::int32_t fights) {
        stats().SetLevel(level);
        stats().SetExp(exp);
        stats().SetFights(fights);
    }
};
