import QtQuick
import Brackwyn

PopupCard {
    id: dialog
    node: Game.node("DialogPopup")
    cardHeight: Math.min(1500, message.implicitHeight + (compare.visible ? compare.implicitHeight + 30 : 0) + 330)
    readonly property var textNode: node.child("DialogPopupText")
    readonly property var actionNode: node.child("DialogPopupBtn")
    readonly property var compareNode: node.child("DialogPopupCompare")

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
    // What the offered item changes against the worn one, on a line of its own.
    Text {
        id: compare
        objectName: "DialogPopup/DialogPopupCompare"
        visible: text !== ""
        anchors { left: parent.left; right: parent.right; top: message.bottom; topMargin: 30; leftMargin: 60; rightMargin: 60 }
        text: dialog.compareNode ? dialog.compareNode.richText : ""
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.parchment
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: true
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
