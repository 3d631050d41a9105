import QtQuick
import Brackwyn

// The short answer to an action ("Bought ...", "Level up!"), above every screen.
Item {
    id: toast
    readonly property var node: Game.node("Toast")
    readonly property var textNode: node.child("toastText")
    anchors.fill: parent
    visible: node.shown || fade.running
    opacity: node.shown ? 1 : 0
    Behavior on opacity { NumberAnimation { id: fade; duration: 180 } }

    // Low on the screen, over the log or the list rather than the titles and versus line the player reads;
    // it climbs with the text size, as the fight's result card below it grows.
    readonly property int bottomGap: Math.round(460 * Theme.textScale)

    Rectangle {
        id: pill
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: toast.bottomGap }
        width: Math.min(parent.width - 120, message.implicitWidth + 100)
        height: message.implicitHeight + 50
        radius: height / 2
        color: "#f0182238"
        border.color: Theme.gold
        border.width: 4
        Text {
            id: message
            objectName: "Toast/toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, toast.width - 220)
            text: toast.textNode ? toast.textNode.richText : ""
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
            font.bold: true
        }
    }
}
