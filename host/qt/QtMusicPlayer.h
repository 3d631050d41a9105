#pragma once
// The game's music player. A track that cannot play (no audio device, no
// decoder, no music module) counts as playing for a while, so the playlist
// does not retry it every frame. The audio output lives in a module that loads
// Qt Multimedia and GStreamer, which takes longer than drawing the first frame,
// so the host opens it once the window is up; until then the requested track
// counts as playing.
#include <QString>
#include <memory>

#include "host/qt/MusicOutput.h"
#include "platform/MusicPlayer.h"

class QtMusicPlayer : public MusicPlayer {
public:
    static constexpr qint64 kRetryAfterFailureMs = 30000;

    // modulePaths: where the music module may be, tried in order.
    QtMusicPlayer(QString musicDir, QStringList modulePaths);
    ~QtMusicPlayer() override;
    void OpenOutput();
    void SetTrack(const std::string& trackName) override;
    void Play() override;
    bool IsPlaying() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return volume_; }

private:
    QUrl TrackUrl() const;
    std::unique_ptr<MusicOutput> LoadOutput();
    void Failed();

    QString musicDir_;
    QStringList modulePaths_;
    std::unique_ptr<MusicOutput> output_;
    bool outputOpened_ = false;
    QString track_;
    float volume_ = 1.0f;
    bool starting_ = false;
    qint64 failedAt_ = -1;
};
