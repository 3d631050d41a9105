import QtQuick
import Brackwyn

Item {
    id: exitDialog
    readonly property var node: Game.node("ExitDialog")
    width: 1080
    height: 2160
    x: node.x
    y: node.y
    visible: node.shown

    Image {
        anchors.fill: parent
        source: Game.picture("backgrounds/start")
        sourceSize: Qt.size(540, 1080)
        asynchronous: true
    }
    Rectangle { anchors.fill: parent; color: "#99070a12" }
    Column {
        anchors.centerIn: parent
        spacing: 60
        Text {
            width: 900
            text: Game.tr("EXIT_QUESTION", Game.languageRevision)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
            font.family: Theme.fontFamily
            font.pixelSize: Theme.large
            font.bold: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 50
            GameButton {
                width: 400; height: 140
                node: exitDialog.node.child("exitNoBtn")
                label: Game.tr("EXIT_CANCEL", Game.languageRevision)
            }
            GameButton {
                width: 400; height: 140
                node: exitDialog.node.child("exitYesBtn")
                label: Game.tr("EXIT_CONFIRM", Game.languageRevision)
                tone: "#6b2330"
            }
        }
    }
}
