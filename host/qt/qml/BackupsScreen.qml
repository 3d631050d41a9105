import QtQuick
import Brackwyn

// The kept backups, newest first: when each was made, its level and gold, and its restore button.
ScreenFrame {
    id: backups
    screen: "BackupsGUI"
    titleKey: "TITLE_BACKUPS"
    backgroundName: "settings"
    readonly property var emptyNode: node.child("emptyText")

    Column {
        anchors.fill: parent
        spacing: 26

        SectionCard {
            visible: backups.emptyNode ? backups.emptyNode.shown : false
            width: parent.width
            height: 300
            padding: 40
            Text {
                objectName: "BackupsGUI/emptyText"
                anchors.fill: parent
                text: backups.emptyNode ? backups.emptyNode.text : ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Repeater {
            model: 5
            SectionCard {
                id: row
                readonly property var rowNode: backups.node.child("row" + index)
                objectName: "BackupsGUI/row" + index
                visible: rowNode ? rowNode.shown : false
                width: parent.width
                height: 230
                Item {
                    anchors.fill: parent
                    Column {
                        anchors { left: parent.left; right: restore.left; rightMargin: 24; verticalCenter: parent.verticalCenter }
                        spacing: 14
                        Text {
                            width: parent.width
                            text: row.rowNode ? row.rowNode.child("dateText").text : ""
                            color: Theme.gold
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.large
                            font.bold: true
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.body
                            elide: Text.ElideRight
                        }
                        Text {
                            width: parent.width
                            text: row.rowNode ? row.rowNode.child("detailsText").text : ""
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.body
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.small
                            elide: Text.ElideRight
                        }
                    }
                    GameButton {
                        id: restore
                        objectName: "BackupsGUI/row" + index + "/restoreBtn"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 390; height: 116
                        node: row.rowNode ? row.rowNode.child("restoreBtn") : null
                        label: Game.tr("BACKUP_RESTORE", Game.languageRevision)
                        tone: Theme.goldDark
                        fontSize: Theme.small
                    }
                }
            }
        }
    }
}
