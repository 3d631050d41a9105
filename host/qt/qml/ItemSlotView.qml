import QtQuick
import Brackwyn

// One item slot (items/ItemSlot): background, tier frame, item picture (dimmed
// when the game says so), "+N" level and, in the shop, price and required
// level, all as the game set them; a tap goes back to the slot's button.
Item {
    id: slot
    property var node: null
    readonly property var background: node ? node.child("background") : null
    readonly property var frame: node ? node.child("frame") : null
    readonly property var item: node ? node.child("item") : null
    readonly property var level: node ? node.child("level") : null
    readonly property var price: node ? node.child("price") : null
    readonly property var minLevel: node ? node.child("minLevel") : null
    readonly property bool offered: price !== null && price.shown
    // White is the game's "no tier" frame.
    readonly property bool tiered: frame !== null && !Qt.colorEqual(frame.tint, "white")
    readonly property bool filled: item !== null && item.shown
    // A long grid builds the faces of the rows near its view only: the shop offers hundreds of items.
    property bool nearView: true
    width: 180
    height: 180

    Loader {
        id: face
        anchors.fill: parent
        active: slot.nearView
        scale: area.pressed && slot.filled ? 0.92 : 1.0
        Behavior on scale { NumberAnimation { duration: 70 } }
        sourceComponent: Item {
            Image {
                anchors.fill: parent
                source: slot.background ? slot.background.sprite : ""
                sourceSize: Qt.size(width, height)
                asynchronous: true
            }
            Image {
                visible: slot.filled
                anchors.fill: parent
                anchors.margins: parent.width * 0.13
                source: slot.item ? slot.item.sprite : ""
                sourceSize: Qt.size(width, height)
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                // The placeholders of empty equipment slots stay in the background.
                opacity: slot.node && slot.node.placeholder ? 0.85 : (slot.item ? slot.item.tint.a : 1.0)
            }
            Image {
                anchors.fill: parent
                source: slot.frame ? slot.frame.sprite : ""
                sourceSize: Qt.size(width, height)
                asynchronous: true
            }
            Rectangle {
                objectName: slot.objectName + "/frame"
                visible: slot.tiered && slot.filled
                anchors.fill: parent
                anchors.margins: parent.width * 0.035
                radius: width * 0.14
                color: "transparent"
                border.color: slot.frame ? slot.frame.tint : "transparent"
                border.width: Math.max(4, parent.width * 0.035)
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
            Text {
                objectName: slot.objectName + "/minLevel"
                visible: slot.offered
                anchors { left: parent.left; top: parent.top; leftMargin: parent.width * 0.1; topMargin: parent.height * 0.07 }
                text: slot.minLevel ? slot.minLevel.text : ""
                color: slot.item && slot.item.tint.a < 1 ? Theme.bad : Theme.parchment
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(20, slot.height * 0.15)
                font.bold: true
                style: Text.Outline
                styleColor: "#e0000000"
            }
            Rectangle {
                visible: slot.offered
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: parent.width * 0.06 }
                height: parent.height * 0.24
                radius: height / 2
                color: "#d0101626"
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    Image {
                        source: Game.picture("ui/gold")
                        width: priceText.font.pixelSize; height: width
                        sourceSize: Qt.size(width, height)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        id: priceText
                        objectName: slot.objectName + "/price"
                        text: slot.price ? slot.price.text : ""
                        color: Theme.gold
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.max(20, slot.height * 0.16)
                        font.bold: true
                    }
                }
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: if (slot.node) slot.node.click()
    }
}
