#pragma once
// Short sound effects, played at once over the music. The game calls Play on
// the main thread when something happens; a host with no audio device plays
// nothing and says nothing. SetVolume is the effects' own level (0 to 1), the
// master switch and the effects slider together.
#include <array>
#include <cstdint>
#include <string_view>

enum class SoundEffect : std::int32_t {
    Hit,
    Win,
    Loss,
    LevelUp,
    Coins,
    UpgradeSuccess,
    UpgradeFailure,
    RuinsFind,
    ButtonTap,
};

inline constexpr std::size_t kSoundEffectCount = 9;

// The content file of each effect (content/sounds/<name>.ogg), in enum order.
inline constexpr std::array<std::string_view, kSoundEffectCount> kSoundEffectNames = {
    "hit", "win", "loss", "level_up", "coins", "upgrade_success", "upgrade_failure", "ruins_find", "button_tap",
};

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    virtual void Play(SoundEffect effect) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
};
