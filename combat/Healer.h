#pragma once
// The paid heal the auto-fight buys between battles. The shaman provides it;
// the port keeps the fight below the activities that offer heals.
#include <cstdint>

class Healer {
public:
    virtual ~Healer() = default;
    virtual std::int64_t GetGoldCost() = 0;
    virtual std::int32_t GetEnergyCost() = 0;
    virtual void RecoverForGold() = 0;
    virtual void RecoverForEnergy() = 0;
};
