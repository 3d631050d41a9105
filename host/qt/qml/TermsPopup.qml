import QtQuick
import Brackwyn

PopupCard {
    id: terms
    node: Game.node("TOSPopup")
    // The card hugs its content, so long translations grow it and short ones leave no gap.
    cardHeight: column.implicitHeight + 2 * column.anchors.margins

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 60 }
        spacing: 40
        Text {
            width: parent.width
            text: Game.tr("TOS_TITLE", Game.languageRevision)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.gold
            font.family: Theme.fontFamily
            font.pixelSize: Theme.large
            font.bold: true
        }
        Text {
            width: parent.width
            text: Game.styled(Game.tr("TOS_TEXT", Game.languageRevision))
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
            lineHeight: 1.2
        }
        GameButton {
            width: parent.width; height: 120
            node: terms.node.child("termsBtn")
            label: Game.tr("TOS_READ_TERMS", Game.languageRevision)
            icon: Game.picture("ui/link")
        }
        GameButton {
            width: parent.width; height: 120
            node: terms.node.child("privacyBtn")
            label: Game.tr("TOS_READ_PRIVACY", Game.languageRevision)
            icon: Game.picture("ui/link")
        }
        GameButton {
            width: parent.width; height: 140
            node: terms.node.child("acceptBtn")
            label: Game.tr("TOS_ACCEPT", Game.languageRevision)
            tone: Theme.goldDark
            fontSize: Theme.large
        }
    }
}
