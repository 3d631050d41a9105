import QtQuick

// A button of the services' screens: filled or plain text, with a pressed look.
Rectangle {
    id: root
    property string label: ""
    property bool filled: true
    property bool active: true
    readonly property ServicesTheme look: ServicesTheme {}
    signal tapped()

    implicitWidth: Math.max(260, caption.implicitWidth + 100)
    implicitHeight: 116
    radius: height / 2
    opacity: active ? 1.0 : 0.4
    color: filled ? (area.pressed ? look.accentPressed : look.accent) : (area.pressed ? look.accentSoft : "transparent")
    border.color: filled ? "transparent" : look.line
    border.width: filled ? 0 : 3

    Text {
        id: caption
        anchors.centerIn: parent
        text: root.label
        color: root.filled ? "white" : root.look.accent
        font.family: root.look.fontFamily
        font.pixelSize: root.look.body
        font.bold: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.active
        onClicked: root.tapped()
    }
}
