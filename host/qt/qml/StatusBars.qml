import QtQuick
import Brackwyn

// Level, health, energy and gold of the screen that carries these bars.
Item {
    id: root
    property string screen: ""
    readonly property ControlNode bars: Game.node(screen + "/Bars")
    implicitHeight: 250

    component Bar: Item {
        id: bar
        property ControlNode slider
        property ControlNode label
        property color fill
        property string icon
        property string labelName
        height: 100
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "#aa0a0f1c"
            border.color: Theme.panelEdge
            border.width: 3
        }
        // Two round ends of a fixed size and a plain middle: the software renderer paints a rounded rectangle
        // anew whenever its width changes, four times a second with the energy clock.
        Item {
            id: level
            // A change bigger than this glides; the energy clock's small steps (four a second) are drawn at once,
            // each in one frame.
            readonly property real glideFrom: 8
            readonly property real radius: 12
            readonly property real endWidth: Math.min(2 * radius, width)
            readonly property real target: Math.max(0, Math.min(1, bar.slider ? bar.slider.value : 0)) * (parent.width - 16)
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
            Component.onCompleted: width = target
            onTargetChanged: {
                glide.stop()
                if (Math.abs(target - width) < glideFrom) {
                    width = target
                    return
                }
                glide.to = target
                glide.start()
            }
            NumberAnimation { id: glide; target: level; property: "width"; duration: 180 }
            Rectangle {
                width: level.endWidth; height: parent.height
                radius: level.radius
                color: bar.fill
            }
            Rectangle {
                x: level.radius; width: Math.max(0, parent.width - 2 * level.radius); height: parent.height
                color: bar.fill
            }
            Rectangle {
                x: parent.width - width; width: level.endWidth; height: parent.height
                radius: level.radius
                color: bar.fill
            }
        }
        Image {
            id: barIcon
            source: Game.picture("ui/" + bar.icon)
            width: 64; height: 64
            sourceSize: Qt.size(64, 64)
            asynchronous: true
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        }
        Text {
            objectName: root.screen + "/Bars/" + bar.labelName
            anchors { left: barIcon.right; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: bar.label ? bar.label.richText : ""
            textFormat: Text.StyledText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 22
            elide: Text.ElideRight
            style: Text.Outline
            styleColor: "#c0000000"
        }
    }

    Grid {
        anchors.fill: parent
        columns: 2
        rowSpacing: 14
        columnSpacing: 14
        Bar { width: (root.width - 14) / 2; slider: root.bars.child("levelSlider"); label: root.bars.child("levelText"); labelName: "levelText"; fill: Theme.experience; icon: "level" }
        Bar { width: (root.width - 14) / 2; slider: root.bars.child("hpSlider"); label: root.bars.child("hpText"); labelName: "hpText"; fill: Theme.health; icon: "health" }
        Bar { width: (root.width - 14) / 2; slider: root.bars.child("energySlider"); label: root.bars.child("energyText"); labelName: "energyText"; fill: Theme.energy; icon: "energy" }
        Bar { width: (root.width - 14) / 2; slider: null; label: root.bars.child("goldText"); labelName: "goldText"; fill: Theme.gold; icon: "gold" }
    }
}
