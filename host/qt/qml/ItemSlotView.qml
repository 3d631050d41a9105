import QtQuick
import Brackwyn

// One item slot (items/ItemSlot): background, frame, item picture and "+N"
// level, all as the game set them; a tap goes back to the slot's button.
Item {
    id: slot
    property var node: null
    readonly property var background: node ? node.child("background") : null
    readonly property var frame: node ? node.child("frame") : null
    readonly property var item: node ? node.child("item") : null
    readonly property var level: node ? node.child("level") : null
    readonly property bool filled: item !== null && item.shown
    width: 180
    height: 180

    Item {
        id: face
        anchors.fill: parent
        scale: area.pressed && slot.filled ? 0.92 : 1.0
        Behavior on scale { NumberAnimation { duration: 70 } }

        Image {
            anchors.fill: parent
            source: slot.background ? slot.background.sprite : ""
            sourceSize: Qt.size(width, height)
        }
        Image {
            visible: slot.filled
            anchors.fill: parent
            anchors.margins: parent.width * 0.13
            source: slot.item ? slot.item.sprite : ""
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
            // The placeholders of empty equipment slots stay in the background.
            opacity: slot.node && slot.node.placeholder ? 0.85 : 1.0
        }
        Image {
            anchors.fill: parent
            source: slot.frame ? slot.frame.sprite : ""
            sourceSize: Qt.size(width, height)
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: width * 0.14
            color: "#38ffe7a8"
            visible: area.pressed && slot.filled
        }
        Text {
            visible: slot.filled && slot.level !== null && slot.level.shown
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: parent.width * 0.09; bottomMargin: parent.height * 0.05 }
            text: slot.level ? slot.level.text : ""
            color: Theme.gold
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(22, slot.height * 0.21)
            font.bold: true
            style: Text.Outline
            styleColor: "#e0000000"
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: if (slot.node) slot.node.click()
    }
}
