import QtQuick
import Brackwyn

// The player's record, typed out line by line when the screen opens.
ScreenFrame {
    id: info
    screen: "InfoGUI"
    titleKey: "TITLE_INFO"
    backgroundName: "info"
    readonly property var infoNode: node.child("infoText")

    SectionCard {
        anchors.fill: parent
        padding: 50

        Flickable {
            id: page
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: infoText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: infoText
                objectName: "InfoGUI/infoText"
                width: page.width
                text: info.infoNode ? info.infoNode.richText : ""
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.large
                lineHeight: 1.25
                style: Text.Outline
                styleColor: "#80000000"
            }
        }
    }
}
