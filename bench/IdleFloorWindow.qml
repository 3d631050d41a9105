import QtQuick
import QtQuick.Window

// The floor for idle CPU: the game's window size and full-window background,
// with one label ticking four times a second as the energy clock does, and,
// given a music file, that music playing.
Window {
    width: 540
    height: 1080
    visible: true
    color: "black"

    Image {
        anchors.fill: parent
        source: backgroundFile
        sourceSize: Qt.size(540, 1080)
        fillMode: Image.PreserveAspectCrop
    }

    Text {
        id: label
        property int ticks: 0
        anchors.centerIn: parent
        text: "Energy " + ticks
        color: "white"
        font.pixelSize: 40
    }

    Timer {
        interval: 250
        repeat: true
        running: true
        onTriggered: label.ticks++
    }

    Loader {
        active: musicFile.toString() !== ""
        source: "FloorMusic.qml"
    }
}
