// Music through Qt Multimedia, loaded by the game after its first frame.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "host/qt/MusicOutput.h"

namespace {
class QtMusicOutput : public MusicOutput {
public:
    explicit QtMusicOutput(const MusicOutputEvents& events) {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, [started = events.started](auto state) {
            if (state == QMediaPlayer::PlayingState) started();
        });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred,
                         [failed = events.failed](QMediaPlayer::Error, const QString&) { failed(); });
    }
    void SetSource(const QUrl& track) override { player_.setSource(track); }
    void Play() override { player_.play(); }
    void Pause() override { player_.pause(); }
    bool IsPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    void SetVolume(float volume) override { output_.setVolume(volume); }

private:
    QMediaPlayer player_;
    QAudioOutput output_;
};
}

extern "C" Q_DECL_EXPORT MusicOutput* brackwyn_create_music_output(const MusicOutputEvents& events) {
    // Without a device (no sound server) a player would still decode every track for nobody.
    if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    return new QtMusicOutput(events);
}
