#pragma once
// The music player and the master volume. The game gives it a track by index
// into the content's track list and polls IsPlaying every frame.
#include <string>

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual void SetTrack(const std::string& trackName) = 0;
    virtual void Play() = 0;
    virtual bool IsPlaying() const = 0;
    // 0 mutes every sound of the game; the player keeps running.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};
