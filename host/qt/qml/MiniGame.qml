import QtQuick
import Brackwyn

// The rescue game after a failed upgrade: the game sweeps the slider up and
// down, the player stops it; at or above the line the item is saved.
Item {
    id: game
    readonly property var node: Game.node("BSMiniGame")
    readonly property var slider: node.child("slider")
    readonly property var target: node.child("target")
    // Where the slider must stop to save the item, as the game worked it out.
    readonly property real targetValue: target ? target.value : 0
    readonly property real sliderValue: slider ? slider.value : 0
    width: 1080
    height: 2160
    visible: node.shown

    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: 940
        height: 1680
        radius: 36
        border.color: Theme.gold
        border.width: 5
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panelLight }
            GradientStop { position: 1.0; color: Theme.panel }
        }

        Text {
            id: title
            anchors { top: parent.top; topMargin: 50; left: parent.left; right: parent.right; margins: 40 }
            text: Game.tr("MINIGAME_TITLE", Game.languageRevision)
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.title
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 40
            style: Text.Outline
            styleColor: "#d0000000"
        }
        Text {
            id: hint
            anchors { top: title.bottom; topMargin: 20; left: parent.left; right: parent.right; margins: 60 }
            text: Game.tr("MINIGAME_HINT", Game.languageRevision)
            color: Theme.parchment
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }

        Rectangle {
            id: gauge
            objectName: "BSMiniGame/gauge"
            anchors { top: hint.bottom; topMargin: 50; bottom: stop.top; bottomMargin: 50; horizontalCenter: parent.horizontalCenter }
            width: 200
            radius: 30
            color: "#0a0f1c"
            border.color: Theme.panelEdge
            border.width: 5
            clip: true

            // Above the line the item is saved.
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 5 }
                height: (parent.height - 10) * (1 - game.targetValue)
                radius: 25
                color: "#5047cb50"
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 }
                height: (parent.height - 10) * game.targetValue
                radius: 25
                color: "#40ff6060"
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                height: Math.max(0, (parent.height - 28) * game.sliderValue)
                radius: 18
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.gold }
                    GradientStop { position: 1.0; color: Theme.goldDark }
                }
            }
        }
        // The target line reaches past the gauge so it reads at a glance.
        Rectangle {
            objectName: "BSMiniGame/line"
            x: gauge.x - 70
            width: gauge.width + 140
            height: 12
            radius: 6
            y: gauge.y + 5 + (gauge.height - 10) * (1 - game.targetValue) - height / 2
            color: Theme.good
            border.color: "#0b3010"
            border.width: 2
        }
        // The hammer rides the top of the fill.
        Image {
            source: Game.picture("ui/attack")
            width: 120; height: 120
            sourceSize: Qt.size(120, 120)
            x: gauge.x + gauge.width + 20
            y: gauge.y + 14 + (gauge.height - 28) * (1 - game.sliderValue) - height / 2
        }

        GameButton {
            id: stop
            objectName: "BSMiniGame/stopBtn"
            anchors { bottom: parent.bottom; bottomMargin: 60; horizontalCenter: parent.horizontalCenter }
            width: 600; height: 170
            node: game.node.child("stopBtn")
            label: Game.tr("MINIGAME_STOP", Game.languageRevision)
            fontSize: Theme.large
            tone: Theme.goldDark
        }
    }
}
