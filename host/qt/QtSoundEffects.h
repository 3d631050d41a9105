#pragma once
// The game's sound effects player. Its output opens with the music module,
// after the first frame; an effect asked for before that, or on a machine
// with no audio device, is not heard, and that is all. While the sound is off
// it does not open, so the game keeps no link to the sound server.
#include <QString>
#include <functional>
#include <memory>

#include "host/qt/EffectsOutput.h"
#include "platform/SoundEffects.h"

class QtSoundEffects : public SoundEffects {
public:
    using OutputOpener = std::function<std::unique_ptr<EffectsOutput>(const QStringList& files)>;

    QtSoundEffects(QString soundsDir, OutputOpener openOutput);
    ~QtSoundEffects() override;
    void OpenOutput();
    void Play(SoundEffect effect) override;
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }

private:
    QString soundsDir_;
    OutputOpener openOutput_;
    std::unique_ptr<EffectsOutput> output_;
    bool outputOpened_ = false;
    // The host has asked for the output; it opens once the effects are audible.
    bool openAsked_ = false;
    float volume_ = 1.0f;
};

// The output from the audio module: the first of paths that loads. Nothing when none does or there is no device.
std::unique_ptr<EffectsOutput> LoadEffectsModule(const QStringList& paths, const QStringList& files);
