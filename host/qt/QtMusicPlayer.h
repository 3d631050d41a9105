#pragma once
// Music through Qt Multimedia. A track that cannot play (no audio device, no
// decoder) counts as playing for a while, so the playlist does not retry it
// every frame.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>

#include "platform/MusicPlayer.h"

class QtMusicPlayer : public MusicPlayer {
public:
    static constexpr qint64 kRetryAfterFailureMs = 30000;

    explicit QtMusicPlayer(QString musicDir);
    void SetTrack(const std::string& trackName) override;
    void Play() override;
    bool IsPlaying() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return volume_; }

private:
    QString musicDir_;
    QMediaPlayer player_;
    QAudioOutput output_;
    float volume_ = 1.0f;
    bool starting_ = false;
    qint64 failedAt_ = -1;
};
