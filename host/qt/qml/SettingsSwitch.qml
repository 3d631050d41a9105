import QtQuick
import Brackwyn

// An on/off switch drawn from a game toggle; a tap asks the game to flip it.
Item {
    id: sw
    property var node: null
    readonly property bool on: node ? node.isOn : false
    width: 190
    height: 96

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: sw.on ? Theme.good : "#3a4358"
        border.color: area.pressed ? Theme.gold : "#60000000"
        border.width: 4
        Behavior on color { ColorAnimation { duration: 150 } }
        Rectangle {
            width: parent.height - 16
            height: width
            radius: width / 2
            y: 8
            x: sw.on ? parent.width - width - 8 : 8
            color: area.pressed ? Theme.parchment : Theme.text
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: if (sw.node) sw.node.toggle(!sw.on)
    }
}
