import QtQuick
import Brackwyn

// A translucent panel with a title, holding one part of a screen.
Rectangle {
    id: card
    property string title: ""
    property real padding: 26
    default property alias content: body.data
    radius: Theme.radius + 6
    color: "#d9101828"
    border.color: Theme.panelEdge
    border.width: 3

    Text {
        id: heading
        visible: card.title !== ""
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: card.padding; rightMargin: card.padding; topMargin: 16 }
        text: card.title
        color: Theme.gold
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: true
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.small
    }
    Item {
        id: body
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: card.title !== "" ? heading.bottom : parent.top
            margins: card.padding
            topMargin: card.title !== "" ? 14 : card.padding
        }
    }
}
