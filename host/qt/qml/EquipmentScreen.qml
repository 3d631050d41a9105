import QtQuick
import Brackwyn

ScreenFrame {
    id: eq
    screen: "EQGUI"
    titleKey: "TITLE_EQUIPMENT"
    backgroundName: "eq"
    readonly property var stats: node.child("statsText")

    SectionCard {
        id: equippedCard
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 660
        title: Game.tr("EQUIPPED_ITEMS", Game.languageRevision)

        EquippedPanel {
            id: doll
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            container: eq.node.child("equipped")
            path: "EQGUI/equipped"
            cell: Theme.slotSize
        }
        Rectangle {
            anchors { left: doll.right; leftMargin: 24; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 300
            radius: Theme.radius
            color: "#a0060a14"
            border.color: Theme.goldDark
            border.width: 3
            Column {
                id: statIcons
                anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                spacing: 30
                Image { source: Game.picture("ui/attack"); width: 70; height: 70; sourceSize: Qt.size(70, 70) }
                Image { source: Game.picture("ui/defence"); width: 70; height: 70; sourceSize: Qt.size(70, 70) }
            }
            Text {
                objectName: "EQGUI/statsText"
                anchors { left: statIcons.right; leftMargin: 16; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: eq.stats ? eq.stats.richText : ""
                textFormat: Text.StyledText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                font.bold: true
                lineHeightMode: Text.FixedHeight
                lineHeight: 100
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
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
            container: eq.node.child("backpack")
            path: "EQGUI/backpack"
        }
    }
}
