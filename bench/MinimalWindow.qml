import QtQuick
import QtQuick.Window

Window {
    width: 540
    height: 1080
    visible: true
    color: "black"

    Text {
        anchors.centerIn: parent
        text: "Brackwyn RPG"
        color: "white"
        font.pixelSize: 40
    }
}
