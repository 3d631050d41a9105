#pragma once
// Effects that tell an outcome (a new level) wait with the rest of what the
// player is told while a battle plays back; unheld, they play at once.
#include "platform/SoundEffects.h"
#include "ui/PresentationHold.h"

class HeldSoundEffects : public SoundEffects {
public:
    explicit HeldSoundEffects(SoundEffects& sounds) : sounds_(sounds) {}
    void Wire(PresentationHold& hold) { hold_ = &hold; }

    void Play(SoundEffect effect) override;
    void SetVolume(float volume) override { sounds_.SetVolume(volume); }
    float Volume() const override { return sounds_.Volume(); }

private:
    SoundEffects& sounds_;
    PresentationHold* hold_ = nullptr;
};
