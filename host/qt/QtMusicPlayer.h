#pragma once
// The game's music player. A track that cannot play (no audio device, no
// decoder, no music module) counts as playing for a while, so the playlist
// does not retry it every frame. The audio output lives in a module that loads
// Qt Multimedia and GStreamer, which takes longer than drawing the first frame,
// so the host opens it once the window is up; until then the requested track
// counts as playing. With the master volume at 0 the track pauses instead of
// being decoded for nobody, and still counts as playing, so the playlist keeps
// its place; sound on again goes on from there. While the sound is off the
// output is not opened at all: a client of the sound server wakes up for the
// server's events even when it plays nothing. It opens when the sound is on.
#include <QString>
#include <functional>
#include <memory>

#include "host/qt/MusicOutput.h"
#include "platform/MusicPlayer.h"

class QtMusicPlayer : public MusicPlayer {
public:
    static constexpr qint64 kRetryAfterFailureMs = 30000;
    // Nothing when there is no output; the events go to the player.
    using OutputOpener = std::function<std::unique_ptr<MusicOutput>(const MusicOutputEvents& events)>;

    QtMusicPlayer(QString musicDir, OutputOpener openOutput);
    ~QtMusicPlayer() override;
    void OpenOutput();
    void SetTrack(const std::string& trackName) override;
    void Play() override;
    bool IsPlaying() const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return volume_; }

private:
    QUrl TrackUrl() const;
    bool Muted() const { return volume_ <= 0.0f; }
    void Failed();

    QString musicDir_;
    OutputOpener openOutput_;
    std::unique_ptr<MusicOutput> output_;
    bool outputOpened_ = false;
    // The host has asked for the output; it opens once the sound is on.
    bool openAsked_ = false;
    QString track_;
    float volume_ = 1.0f;
    // Asked to play and not yet playing (the output is not open yet, or the music is muted).
    bool starting_ = false;
    qint64 failedAt_ = -1;
};

// The output from the music module: the first of paths that loads. Nothing, with a line on stderr, when none
// does or the machine has no audio output device.
std::unique_ptr<MusicOutput> LoadMusicModule(const QStringList& paths, const MusicOutputEvents& events);
