#pragma once
// Music through Qt Multimedia. A track that cannot play (no audio device, no
// decoder) counts as playing for a while, so the playlist does not retry it
// every frame. Opening the audio backend loads GStreamer and its plugins, which
// takes longer than drawing the first frame, so the host opens it once the
// window is up; until then the requested track counts as playing.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <memory>

#include "platform/MusicPlayer.h"

class QtMusicPlayer : public MusicPlayer {
public:
    static constexpr qint64 kRetryAfterFailureMs = 30000;

    explicit QtMusicPlayer(QString musicDir);
    ~QtMusicPlayer() override;
    void OpenOutput();
    void SetTrack(const std::string& trackName) override;
    void Play() override;
    bool IsPlaying() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return volume_; }

private:
    struct Backend {
        QMediaPlayer player;
        QAudioOutput output;
    };
    QUrl TrackUrl() const;

    QString musicDir_;
    std::unique_ptr<Backend> backend_;
    QString track_;
    float volume_ = 1.0f;
    bool starting_ = false;
    qint64 failedAt_ = -1;
};
