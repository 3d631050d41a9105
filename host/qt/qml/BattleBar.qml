import QtQuick
import Brackwyn

// One side of the battle replay: its name, a health bar that follows each hit
// and the health left; hits float up from the bar as the game reports them.
Item {
    id: side
    property var nameNode: null
    property var barNode: null
    property var healthNode: null
    property string path: ""
    property color fill: "#5fbf5a"
    readonly property real share: Math.max(0, Math.min(1, barNode ? barNode.value : 0))
    height: 150

    function strike(text) { hit.play(text) }

    Text {
        id: title
        objectName: side.path + "Name"
        anchors { left: parent.left; right: healthText.left; rightMargin: 16; top: parent.top }
        text: side.nameNode ? side.nameNode.text : ""
        color: Theme.parchment
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: true
        elide: Text.ElideRight
        style: Text.Outline
        styleColor: "#c0000000"
    }
    Text {
        id: healthText
        objectName: side.path + "Health"
        anchors { right: parent.right; baseline: title.baseline }
        text: side.healthNode ? side.healthNode.text : ""
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        font.bold: true
        style: Text.Outline
        styleColor: "#c0000000"
    }
    Rectangle {
        id: track
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 64
        radius: 18
        color: "#aa0a0f1c"
        border.color: Theme.panelEdge
        border.width: 3
        Rectangle {
            id: level
            objectName: side.path + "Bar"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 7 }
            width: side.share * (track.width - 14)
            radius: 12
            color: side.fill
            // Only a change animates, so a settled bar costs no frames.
            Behavior on width {
                enabled: !Game.reduceMotion
                NumberAnimation { duration: 110; easing.type: Easing.OutQuad }
            }
        }
    }
    FloatingHit {
        id: hit
        objectName: side.path + "Hit"
        anchors { horizontalCenter: track.horizontalCenter; bottom: track.top; bottomMargin: 4 }
    }
}
