import QtQuick
import Brackwyn

// A damage number that rises and fades; a new hit restarts it at once.
Text {
    id: hit
    // Reduced motion keeps the number in place; it still shows and fades.
    property real rise: Game.reduceMotion ? 0 : 70
    function play(value) {
        text = value
        flight.restart()
    }
    visible: flight.running
    opacity: 0
    color: "#ffd24a"
    font.family: Theme.fontFamily
    font.pixelSize: Theme.large + 8
    font.bold: true
    style: Text.Outline
    styleColor: "#e0000000"
    transform: Translate { id: lift }

    ParallelAnimation {
        id: flight
        NumberAnimation { target: lift; property: "y"; from: hit.rise > 0 ? 10 : 0; to: -hit.rise; duration: 480; easing.type: Easing.OutCubic }
        SequentialAnimation {
            NumberAnimation { target: hit; property: "opacity"; from: 0; to: 1; duration: 60 }
            PauseAnimation { duration: 220 }
            NumberAnimation { target: hit; property: "opacity"; to: 0; duration: 200 }
        }
    }
}
