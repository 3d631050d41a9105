// The music player over a scripted output: muting pauses the track instead of
// decoding it for nobody, the playlist still sees it playing, and sound on
// again goes on; a game started muted opens no output until sound is on; a
// missing output counts as playing for a while.
#include <QTest>

#include "host/qt/QtMusicPlayer.h"

namespace {
// Shared record between a test and its output. The player owns the output, so a test cannot reach
// it and reads this log instead, which also lets it check that no output was opened at all.
struct OutputLog {
    QUrl source;
    // No test sets -1, so finding 0 here proves that SetVolume was really called.
    float volume = -1;
    bool playing = false;
    int plays = 0;
    int pauses = 0;
    int opens = 0;
    MusicOutputEvents events;
};

class ScriptedOutput : public MusicOutput {
public:
    explicit ScriptedOutput(OutputLog& log) : log_(log) {}
    void SetSource(const QUrl& track) override { log_.source = track; }
    // Only counts the request and leaves playing false: the track is asked for but not yet heard
    // until Sounds() is called.
    void Play() override { ++log_.plays; }
    void Pause() override {
        ++log_.pauses;
        log_.playing = false;
    }
    bool IsPlaying() const override { return log_.playing; }
    void SetVolume(float volume) override { log_.volume = volume; }

private:
    OutputLog& log_;
};

// The output reports that the track now sounds, as Qt Multimedia does a moment after play.
void Sounds(OutputLog& log) {
    // The flag is set before the event, so that a handler asking IsPlaying() already gets true.
    log.playing = true;
    log.events.started();
}
}

class MusicPlayerTest : public QObject {
    Q_OBJECT

    OutputLog log_;

    // Keeps a copy of the player's callbacks in the log, because Sounds() needs them long after
    // the opener has returned. They belong to that test's player and must not be called once it is
    // gone.
    QtMusicPlayer::OutputOpener Scripted() {
        return [this](const MusicOutputEvents& events) {
            log_.events = events;
            ++log_.opens;
            return std::make_unique<ScriptedOutput>(log_);
        };
    }

private slots:
    // QTest runs all test functions on one object, so the counts and callbacks of the previous
    // test have to be cleared here.
    void init() { log_ = OutputLog{}; }

    void aTrackAskedForBeforeTheOutputOpensStartsWithIt() {
        QtMusicPlayer player("/music", Scripted());
        player.SetTrack("theme");
        player.Play();
        QVERIFY(player.IsPlaying());
        player.OpenOutput();
        QCOMPARE(log_.source, QUrl::fromLocalFile("/music/theme.ogg"));
        QCOMPARE(log_.plays, 1);
        Sounds(log_);
        QVERIFY(player.IsPlaying());
        // The output falls silent without a Pause, and the player has to follow it.
        log_.playing = false;
        QVERIFY(!player.IsPlaying());
    }

    void mutingPausesTheTrackAndSoundOnGoesOn() {
        QtMusicPlayer player("/music", Scripted());
        player.OpenOutput();
        player.SetTrack("theme");
        player.Play();
        Sounds(log_);

        player.SetMasterVolume(0.0f);
        QCOMPARE(log_.volume, 0.0f);
        QCOMPARE(log_.pauses, 1);
        QVERIFY(player.IsPlaying());

        player.SetMasterVolume(1.0f);
        // One play comes from Play() and the second from turning the sound on again.
        QCOMPARE(log_.plays, 2);
        Sounds(log_);
        QVERIFY(player.IsPlaying());
        QCOMPARE(log_.pauses, 1);
    }

    void aGameStartedMutedOpensNoOutputUntilSoundIsOn() {
        QtMusicPlayer player("/music", Scripted());
        player.SetMasterVolume(0.0f);
        player.SetTrack("theme");
        player.Play();
        player.OpenOutput();
        QCOMPARE(log_.opens, 0);
        QVERIFY(player.IsPlaying());

        player.SetMasterVolume(1.0f);
        // Raising the volume opens the output by itself; OpenOutput() is not called again.
        QCOMPARE(log_.opens, 1);
        QCOMPARE(log_.source, QUrl::fromLocalFile("/music/theme.ogg"));
        QCOMPARE(log_.plays, 1);
    }

    void mutingWhileATrackIsStillStartingKeepsItSilent() {
        QtMusicPlayer player("/music", Scripted());
        player.OpenOutput();
        player.SetTrack("theme");
        player.Play();
        // Sounds() has not been called, so the output still says it is not playing. The pause must
        // be sent all the same, or the track would become audible later.
        player.SetMasterVolume(0.0f);
        QCOMPARE(log_.pauses, 1);
        QVERIFY(player.IsPlaying());
    }

    void withoutAnOutputTheTrackCountsAsPlayingForAWhile() {
        QtMusicPlayer player("/music", [](const MusicOutputEvents&) { return std::unique_ptr<MusicOutput>(); });
        player.SetTrack("theme");
        player.Play();
        player.OpenOutput();
        QVERIFY(player.IsPlaying());
        // Muting and unmuting with no output to pause must not end the time the track counts as
        // playing.
        player.SetMasterVolume(0.0f);
        player.SetMasterVolume(1.0f);
        QVERIFY(player.IsPlaying());
    }

    void aMissingModuleIsReportedAndGivesNoOutput() {
        QVERIFY(LoadMusicModule({QStringLiteral("/nowhere/libbrackwyn_music.so")}, {}) == nullptr);
    }
};

QTEST_APPLESS_MAIN(MusicPlayerTest)
#include "music_player_test.moc"
