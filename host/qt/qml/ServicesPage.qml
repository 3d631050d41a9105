import QtQuick
import Brackwyn

// A full-screen page of the game services over the game, with its own header and close control.
Rectangle {
    id: page
    property string title: ""
    property string subtitle: ""
    default property alias content: body.data
    readonly property ServicesTheme look: ServicesTheme {}
    anchors.fill: parent
    color: look.page

    MouseArea { anchors.fill: parent }
    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 300
        color: page.look.accent
        Text {
            x: 60; y: 70
            text: "Game Services \u00B7 " + (Services.account !== "" ? Services.account : "")
            color: "#cdeee0"
            font.family: page.look.fontFamily
            font.pixelSize: page.look.caption
        }
        Text {
            x: 60; y: 130
            text: page.title
            color: "white"
            font.family: page.look.fontFamily
            font.pixelSize: page.look.heading + 8
            font.bold: true
        }
        Text {
            x: 60; y: 220
            text: page.subtitle
            color: "#e6f6ef"
            font.family: page.look.fontFamily
            font.pixelSize: page.look.caption
        }
        Rectangle {
            objectName: "ServicesPage/close"
            anchors { right: parent.right; top: parent.top; rightMargin: 40; topMargin: 60 }
            width: 120; height: 120; radius: 60
            color: closeArea.pressed ? page.look.accentPressed : "#1affffff"
            Text {
                anchors.centerIn: parent
                text: "\u2715"
                color: "white"
                font.pixelSize: 54
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                onClicked: Services.closeScreen()
            }
        }
    }
    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
    }
}
