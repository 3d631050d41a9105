/*
 * Keeps the wanted track, the wish to play and the volume apart from the output that carries them
 * out, so calls made before the output exists are remembered and applied when it opens. OpenOutput
 * and SetMasterVolume can both open it: the later of the host's request and a volume above 0 does
 * so. Both events handed to the output end the wait that starting_ stands for.
 */
#include "host/qt/QtMusicPlayer.h"

#include <QDateTime>
#include <iostream>

#include "host/qt/AudioModule.h"

std::unique_ptr<MusicOutput> LoadMusicModule(const QStringList& paths, const MusicOutputEvents& events) {
    QString reasons;
    auto create = reinterpret_cast<CreateMusicOutputFunction>(
        ResolveInAudioModule(paths, kCreateMusicOutputSymbol, reasons));
    if (create == nullptr) {
        std::cerr << "brackwyn: the music is off, its module did not load:" << reasons.toStdString() << "\n";
        return nullptr;
    }
    std::unique_ptr<MusicOutput> output(create(events));
    if (!output) std::cerr << "brackwyn: the music is off: this machine has no audio output device\n";
    return output;
}

QtMusicPlayer::QtMusicPlayer(QString musicDir, OutputOpener openOutput)
    : musicDir_(std::move(musicDir)), openOutput_(std::move(openOutput)) {}

QtMusicPlayer::~QtMusicPlayer() = default;

void QtMusicPlayer::OpenOutput() {
    openAsked_ = true;
    if (outputOpened_ || Muted()) return;
    // Set before the opener runs, so one that returns nothing is not asked again at the next
    // volume change.
    outputOpened_ = true;
    output_ = openOutput_({[this] { starting_ = false; }, [this] { Failed(); }});
    if (!output_) {
        Failed();
        return;
    }
    output_->SetVolume(volume_);
    if (track_.isEmpty()) return;
    output_->SetSource(TrackUrl());
    if (starting_ && !Muted()) output_->Play();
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
    if (output_ && !Muted()) output_->Play();
}

bool QtMusicPlayer::IsPlaying() const {
    // After a failure at 100000 ms this answers true up to 129999 ms; from 130000 ms on, starting_
    // and the output decide.
    if (failedAt_ >= 0 && QDateTime::currentMSecsSinceEpoch() - failedAt_ < kRetryAfterFailureMs) return true;
    return starting_ || (output_ && output_->IsPlaying());
}

void QtMusicPlayer::SetMasterVolume(float volume) {
    const bool wasMuted = Muted();
    volume_ = volume;
    // Opening sets the volume and starts the track itself.
    if (openAsked_ && !outputOpened_ && !Muted()) {
        OpenOutput();
        return;
    }
    if (!output_) return;
    output_->SetVolume(volume);
    // From 0.5 to 0 a playing track pauses and starting_ is set, which keeps IsPlaying true and
    // makes the way back to 0.5 play it on.
    if (Muted() && !wasMuted && (starting_ || output_->IsPlaying())) {
        output_->Pause();
        starting_ = true;
    } else if (!Muted() && wasMuted && starting_) {
        output_->Play();
    }
}
