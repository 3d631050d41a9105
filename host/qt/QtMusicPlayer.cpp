#include "host/qt/QtMusicPlayer.h"

#include <QDateTime>
#include <QUrl>

QtMusicPlayer::QtMusicPlayer(QString musicDir) : musicDir_(std::move(musicDir)) {
    player_.setAudioOutput(&output_);
    QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState) starting_ = false;
    });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString&) {
        starting_ = false;
        failedAt_ = QDateTime::currentMSecsSinceEpoch();
    });
}

void QtMusicPlayer::SetTrack(const std::string& trackName) {
    player_.setSource(QUrl::fromLocalFile(musicDir_ + "/" + QString::fromStdString(trackName) + ".ogg"));
}

void QtMusicPlayer::Play() {
    starting_ = true;
    player_.play();
}

bool QtMusicPlayer::IsPlaying() {
    if (failedAt_ >= 0 && QDateTime::currentMSecsSinceEpoch() - failedAt_ < kRetryAfterFailureMs) return true;
    failedAt_ = -1;
    return starting_ || player_.playbackState() == QMediaPlayer::PlayingState;
}

void QtMusicPlayer::SetMasterVolume(float volume) {
    volume_ = volume;
    output_.setVolume(volume);
}
