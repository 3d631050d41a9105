/*
 * Holds the volume and opens the output at most once, when the host has asked for it and the
 * volume is above 0, in whichever order these come. Effects are not queued: Play without an open
 * output or at volume 0 does nothing.
 */
#include "host/qt/QtSoundEffects.h"

#include "host/qt/AudioModule.h"

std::unique_ptr<EffectsOutput> LoadEffectsModule(const QStringList& paths, const QStringList& files) {
    // The music says once why there is no sound; the effects have nothing to add.
    QString reasons;
    auto create = reinterpret_cast<CreateEffectsOutputFunction>(
        ResolveInAudioModule(paths, kCreateEffectsOutputSymbol, reasons));
    return std::unique_ptr<EffectsOutput>(create != nullptr ? create(files) : nullptr);
}

QtSoundEffects::QtSoundEffects(QString soundsDir, OutputOpener openOutput)
    : soundsDir_(std::move(soundsDir)), openOutput_(std::move(openOutput)) {}

QtSoundEffects::~QtSoundEffects() = default;

void QtSoundEffects::OpenOutput() {
    openAsked_ = true;
    if (outputOpened_ || volume_ <= 0.0f) return;
    outputOpened_ = true;
    QStringList files;
    // The order of the files matters: Play passes the effect's enum value as an index into this
    // list, so kSoundEffectNames must follow the order of SoundEffect.
    for (std::string_view name : kSoundEffectNames) {
        files << soundsDir_ + "/" + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + ".ogg";
    }
    output_ = openOutput_(files);
    if (output_) output_->SetVolume(volume_);
}

void QtSoundEffects::Play(SoundEffect effect) {
    if (output_ && volume_ > 0.0f) output_->Play(static_cast<int>(effect));
}

void QtSoundEffects::SetVolume(float volume) {
    volume_ = volume;
    if (openAsked_ && !outputOpened_) OpenOutput();
    if (output_) output_->SetVolume(volume);
}
