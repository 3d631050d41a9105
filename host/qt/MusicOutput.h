#pragma once
// The audio side of the music player, built as its own module: Qt Multimedia
// and the sound libraries under it take milliseconds to load, so the game
// loads the module once its window is up instead of at process start.
#include <QUrl>
#include <functional>

class MusicOutput {
public:
    virtual ~MusicOutput() = default;
    virtual void SetSource(const QUrl& track) = 0;
    virtual void Play() = 0;
    // Keeps the place in the track, for Play to go on from.
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
};

struct MusicOutputEvents {
    std::function<void()> started;
    std::function<void()> failed;
};

// The module's one entry point; nothing when the machine has no audio output device.
using CreateMusicOutputFunction = MusicOutput* (*)(const MusicOutputEvents& events);
inline constexpr const char* kCreateMusicOutputSymbol = "brackwyn_create_music_output";
