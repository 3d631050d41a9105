import QtQuick
import Brackwyn

PopupCard {
    id: info
    node: Game.node("InfoPopup")
    cardHeight: Math.min(1500, message.implicitHeight + 300)
    readonly property var textNode: node.child("InfoPopupText")

    Text {
        id: message
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 60 }
        text: info.textNode ? info.textNode.richText : ""
        textFormat: Text.StyledText
        // Words where possible; a long file name breaks anywhere rather than leave the card.
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
    }
    GameButton {
        anchors { bottom: parent.bottom; bottomMargin: 50; horizontalCenter: parent.horizontalCenter }
        width: 360; height: 120
        node: info.node.child("closeBtn")
        label: Game.tr("OK", Game.languageRevision)
        tone: Theme.goldDark
    }
}
