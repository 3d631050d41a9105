import QtQuick
import Brackwyn

// A tappable button bound to a game control; pressed and disabled looks included.
Item {
    id: root
    property var node: null
    property string label: ""
    property string icon: ""
    property color tone: Theme.panelLight
    property int fontSize: Theme.body
    readonly property bool enabledNow: node === null || node.interactive
    signal tapped()

    implicitWidth: 420
    implicitHeight: 128
    opacity: enabledNow ? 1.0 : 0.45

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        color: area.pressed ? Qt.darker(root.tone, 1.35) : root.tone
        border.color: area.pressed ? Theme.gold : Theme.panelEdge
        border.width: 4
        scale: area.pressed ? 0.96 : 1.0
        Behavior on scale { NumberAnimation { duration: 80 } }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
            height: parent.height * 0.42
            radius: Theme.radius - 6
            color: "#22ffffff"
        }
        Row {
            anchors.centerIn: parent
            spacing: 22
            Image {
                visible: root.icon !== ""
                source: root.icon
                width: root.fontSize * 1.4
                height: width
                sourceSize: Qt.size(width, height)
                asynchronous: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: root.label
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: root.fontSize
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
                // A larger text size shrinks a long label to its button before it elides.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                elide: Text.ElideRight
                width: Math.min(implicitWidth, root.width - 60 - (root.icon !== "" ? root.fontSize * 1.6 : 0))
                horizontalAlignment: Text.AlignHCenter
                style: Text.Raised
                styleColor: "#80000000"
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabledNow
        onClicked: {
            if (root.node !== null) root.node.click()
            root.tapped()
        }
    }
}
