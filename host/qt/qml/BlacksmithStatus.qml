import QtQuick
import Brackwyn

// The status line shown with the blacksmith's popups ("Upgrade successful").
Item {
    id: status
    readonly property var node: Game.node("blacksmithStatus")
    readonly property var textNode: node.child("blacksmithStatusText")
    width: 1080
    height: 2160
    // The rescue mini-game speaks for itself; a stale success line would contradict it.
    visible: node.shown && !Game.node("BSMiniGame").shown

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 430 }
        width: 940
        height: line.implicitHeight + 60
        radius: height / 2
        color: "#e6133a1c"
        border.color: Theme.good
        border.width: 4
        Text {
            id: line
            objectName: "blacksmithStatus/blacksmithStatusText"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 40 }
            text: status.textNode ? status.textNode.text : ""
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.small
            font.family: Theme.fontFamily
            font.pixelSize: Theme.large
            font.bold: true
            style: Text.Outline
            styleColor: "#c0000000"
        }
    }
}
