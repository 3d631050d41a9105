/*
 * Routes effects through the hold once Wire has supplied one.
 */
#include "ui/HeldSoundEffects.h"

void HeldSoundEffects::Play(SoundEffect effect) {
    if (hold_ == nullptr) return sounds_.Play(effect);
    hold_->Present([this, effect] { sounds_.Play(effect); });
}
