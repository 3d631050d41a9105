import QtQuick
import Brackwyn

// The shaman's fire: a greeting and the two prices of a full heal.
ScreenFrame {
    id: shaman
    screen: "ShamanGUI"
    titleKey: "TITLE_SHAMAN"
    backgroundName: "shaman"
    readonly property var goldNode: node.child("goldBtn")
    readonly property var energyNode: node.child("energyBtn")

    SectionCard {
        id: greeting
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: words.implicitHeight + 120

        Image {
            id: heart
            source: Game.picture("ui/health")
            width: 120; height: 120
            sourceSize: Qt.size(120, 120)
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        }
        Text {
            id: words
            anchors { left: heart.right; leftMargin: 36; right: parent.right; verticalCenter: parent.verticalCenter }
            text: Game.tr("SHAMAN_GREETING", Game.languageRevision)
            wrapMode: Text.WordWrap
            color: Theme.parchment
            font.family: "Noto Serif"
            font.pixelSize: Theme.body
            font.italic: true
            lineHeight: 1.2
        }
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 40 }
        spacing: 44
        GameButton {
            objectName: "ShamanGUI/goldBtn"
            width: parent.width; height: 190
            node: shaman.goldNode
            label: shaman.goldNode ? shaman.goldNode.child("goldText").text : ""
            icon: Game.picture("ui/gold")
            tone: Theme.goldDark
            fontSize: Theme.large
        }
        GameButton {
            objectName: "ShamanGUI/energyBtn"
            width: parent.width; height: 190
            node: shaman.energyNode
            label: shaman.energyNode ? shaman.energyNode.child("energyText").text : ""
            icon: Game.picture("ui/energy")
            tone: "#1f5f86"
            fontSize: Theme.large
        }
    }
}
