import QtQuick
import Brackwyn

PopupCard {
    id: dialog
    node: Game.node("DialogPopup")
    cardHeight: Math.min(1500, message.implicitHeight + 330)
    readonly property var textNode: node.child("DialogPopupText")
    readonly property var actionNode: node.child("DialogPopupBtn")

    Text {
        id: message
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 60 }
        text: dialog.textNode ? dialog.textNode.richText : ""
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        lineHeight: 1.15
    }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: 50; horizontalCenter: parent.horizontalCenter }
        spacing: 40
        GameButton {
            objectName: "DialogPopup/closeBtn"
            width: 360; height: 120
            node: dialog.node.child("closeBtn")
            label: Game.tr("CLOSE", Game.languageRevision)
        }
        GameButton {
            objectName: "DialogPopup/DialogPopupBtn"
            width: 360; height: 120
            node: dialog.actionNode
            label: dialog.actionNode ? dialog.actionNode.child("DialogPopupBtnText").text : ""
            tone: Theme.goldDark
        }
    }
}
