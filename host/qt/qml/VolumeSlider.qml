import QtQuick
import Brackwyn

// A 0-100 % level drawn from a game slider; dragging or tapping the track tells the game.
Item {
    id: volume
    property var node: null
    property string label: ""
    property string icon: ""
    // The game's slider runs 0 to maximum; the node reports where it stands as a fraction.
    readonly property real maximum: 100
    readonly property real fraction: node ? node.value : 0
    height: 110

    Image {
        id: glyph
        source: volume.icon
        width: 72; height: 72; sourceSize: Qt.size(72, 72)
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
    }
    Text {
        id: caption
        anchors { left: glyph.right; leftMargin: 18; verticalCenter: parent.verticalCenter }
        width: 250
        text: volume.label
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: true
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 26
    }
    Text {
        id: percent
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 130
        horizontalAlignment: Text.AlignRight
        text: Math.round(volume.fraction * 100) + " %"
        color: Theme.gold
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 26
    }
    Item {
        id: track
        objectName: volume.node ? volume.node.name : ""
        anchors { left: caption.right; leftMargin: 20; right: percent.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        height: 90
        // Dragging the knob right must not count as a swipe back.
        readonly property bool movesSideways: true
        Rectangle {
            id: groove
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 22
            radius: 11
            color: "#3a4358"
            border.color: "#60000000"
            border.width: 2
            Rectangle {
                width: Math.max(parent.height, parent.width * volume.fraction)
                height: parent.height
                radius: parent.radius
                color: Theme.gold
            }
        }
        Rectangle {
            width: 64; height: 64; radius: 32
            anchors.verticalCenter: parent.verticalCenter
            x: (track.width - width) * volume.fraction
            color: drag.pressed ? Theme.parchment : Theme.text
            border.color: drag.pressed ? Theme.gold : Theme.goldDark
            border.width: 5
        }
        MouseArea {
            id: drag
            anchors.fill: parent
            preventStealing: true
            function send(x) {
                if (volume.node) volume.node.setSliderValue(Math.round(Math.max(0, Math.min(1, x / width)) * volume.maximum))
            }
            onPressed: (mouse) => send(mouse.x)
            onPositionChanged: (mouse) => send(mouse.x)
        }
    }
}
