#include "host/qt/QtMusicPlayer.h"

#include <QDateTime>
#include <QUrl>

QtMusicPlayer::QtMusicPlayer(QString musicDir) : musicDir_(std::move(musicDir)) {}

QtMusicPlayer::~QtMusicPlayer() = default;

void QtMusicPlayer::OpenOutput() {
    if (backend_) return;
    backend_ = std::make_unique<Backend>();
    QMediaPlayer& player = backend_->player;
    player.setAudioOutput(&backend_->output);
    backend_->output.setVolume(volume_);
    QObject::connect(&player, &QMediaPlayer::playbackStateChanged, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState) starting_ = false;
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString&) {
        starting_ = false;
        failedAt_ = QDateTime::currentMSecsSinceEpoch();
    });
    if (track_.isEmpty()) return;
    player.setSource(TrackUrl());
    if (starting_) player.play();
}

QUrl QtMusicPlayer::TrackUrl() const { return QUrl::fromLocalFile(musicDir_ + "/" + track_ + ".ogg"); }

void QtMusicPlayer::SetTrack(const std::string& trackName) {
    track_ = QString::fromStdString(trackName);
    if (backend_) backend_->player.setSource(TrackUrl());
}

void QtMusicPlayer::Play() {
    starting_ = true;
    if (backend_) backend_->player.play();
}

bool QtMusicPlayer::IsPlaying() {
    if (failedAt_ >= 0 && QDateTime::currentMSecsSinceEpoch() - failedAt_ < kRetryAfterFailureMs) return true;
    failedAt_ = -1;
    return starting_ || (backend_ && backend_->player.playbackState() == QMediaPlayer::PlayingState);
}

void QtMusicPlayer::SetMasterVolume(float volume) {
    volume_ = volume;
    if (backend_) backend_->output.setVolume(volume);
}
