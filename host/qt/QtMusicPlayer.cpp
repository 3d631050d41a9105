#include "host/qt/QtMusicPlayer.h"

#include <QDateTime>
#include <QLibrary>
#include <iostream>

QtMusicPlayer::QtMusicPlayer(QString musicDir, QStringList modulePaths)
    : musicDir_(std::move(musicDir)), modulePaths_(std::move(modulePaths)) {}

QtMusicPlayer::~QtMusicPlayer() = default;

std::unique_ptr<MusicOutput> QtMusicPlayer::LoadOutput() {
    QString reasons;
    for (const QString& path : modulePaths_) {
        // The module stays loaded for the rest of the run: the output's code lives in it.
        QLibrary module(path);
        auto create = reinterpret_cast<CreateMusicOutputFunction>(module.resolve(kCreateMusicOutputSymbol));
        if (create != nullptr) {
            return std::unique_ptr<MusicOutput>(
                create({[this] { starting_ = false; }, [this] { Failed(); }}));
        }
        reasons += "\n  " + module.errorString();
    }
    std::cerr << "brackwyn: the music is off, its module did not load:" << reasons.toStdString() << "\n";
    return nullptr;
}

void QtMusicPlayer::OpenOutput() {
    if (outputOpened_) return;
    outputOpened_ = true;
    output_ = LoadOutput();
    if (!output_) {
        Failed();
        return;
    }
    output_->SetVolume(volume_);
    if (track_.isEmpty()) return;
    output_->SetSource(TrackUrl());
    if (starting_) output_->Play();
}

void QtMusicPlayer::Failed() {
    starting_ = false;
    failedAt_ = QDateTime::currentMSecsSinceEpoch();
}

QUrl QtMusicPlayer::TrackUrl() const { return QUrl::fromLocalFile(musicDir_ + "/" + track_ + ".ogg"); }

void QtMusicPlayer::SetTrack(const std::string& trackName) {
    track_ = QString::fromStdString(trackName);
    if (output_) output_->SetSource(TrackUrl());
}

void QtMusicPlayer::Play() {
    starting_ = true;
    if (output_) output_->Play();
}

bool QtMusicPlayer::IsPlaying() {
    if (failedAt_ >= 0 && QDateTime::currentMSecsSinceEpoch() - failedAt_ < kRetryAfterFailureMs) return true;
    failedAt_ = -1;
    return starting_ || (output_ && output_->IsPlaying());
}

void QtMusicPlayer::SetMasterVolume(float volume) {
    volume_ = volume;
    if (output_) output_->SetVolume(volume);
}
