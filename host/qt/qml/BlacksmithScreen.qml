import QtQuick
import Brackwyn

ScreenFrame {
    id: smith
    screen: "BlacksmithGUI"
    titleKey: "TITLE_BLACKSMITH"
    backgroundName: "blacksmith"

    SectionCard {
        id: equippedCard
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 640
        title: Game.tr("EQUIPPED_ITEMS", Game.languageRevision)

        EquippedPanel {
            id: doll
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            container: smith.node.child("equipped")
            path: "BlacksmithGUI/equipped"
            cell: Theme.slotSize
        }
        Column {
            anchors { left: doll.right; leftMargin: 30; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 26
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Game.picture("ui/anvil")
                width: 150; height: 150
                sourceSize: Qt.size(150, 150)
            }
            Text {
                width: parent.width
                text: Game.tr("BLACKSMITH_HINT", Game.languageRevision)
                color: Theme.parchment
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                style: Text.Outline
                styleColor: "#c0000000"
            }
        }
    }

    SectionCard {
        anchors { left: parent.left; right: parent.right; top: equippedCard.bottom; topMargin: 30; bottom: parent.bottom }
        title: Game.tr("BACKPACK", Game.languageRevision)
        SlotGrid {
            anchors.fill: parent
            container: smith.node.child("backpack")
            path: "BlacksmithGUI/backpack"
        }
    }
}
