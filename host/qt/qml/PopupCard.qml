import QtQuick
import Brackwyn

// A modal card over a dimmed screen; taps outside the card are swallowed.
Item {
    id: popup
    property var node: null
    property real cardWidth: 900
    property real cardHeight: 900
    default property alias content: card.data
    anchors.fill: parent
    visible: node ? node.shown : false

    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        id: card
        width: popup.cardWidth
        height: popup.cardHeight
        anchors.centerIn: parent
        radius: 36
        border.color: Theme.gold
        border.width: 5
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panelLight }
            GradientStop { position: 1.0; color: Theme.panel }
        }
    }
}
