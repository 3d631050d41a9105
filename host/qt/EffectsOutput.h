#pragma once
// The audio side of the sound effects, in the same module as the music's
// output (Qt Multimedia loads after the first frame). The output decodes
// every effect once when it opens, then starts one from memory on each Play.
#include <QStringList>

class EffectsOutput {
public:
    virtual ~EffectsOutput() = default;
    // The index into the file list the output was opened with; one still decoding is skipped.
    virtual void Play(int index) = 0;
    virtual void SetVolume(float volume) = 0;
};

// Nothing when the machine has no audio output device.
using CreateEffectsOutputFunction = EffectsOutput* (*)(const QStringList& files);
inline constexpr const char* kCreateEffectsOutputSymbol = "brackwyn_create_effects_output";
