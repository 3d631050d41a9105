import QtQuick
import QtMultimedia

// The game's music played the plainest way Qt offers, for the idle floor with sound.
Item {
    MediaPlayer {
        id: player
        source: musicFile
        loops: MediaPlayer.Infinite
        audioOutput: AudioOutput {}
        Component.onCompleted: play()
    }
}
