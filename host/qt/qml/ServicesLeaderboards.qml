import QtQuick
import Brackwyn

// The service's leaderboards screen: the five boards with every local account's best.
ServicesPage {
    id: boards
    objectName: "ServicesLeaderboards"
    visible: Services.screen === "leaderboards"
    title: "Leaderboards"
    subtitle: Services.leaderboards.length + " leaderboards \u00B7 all players on this machine"

    Flickable {
        anchors { fill: parent; margins: 36 }
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: parent.width
            spacing: 28
            Repeater {
                model: Services.leaderboards
                delegate: Rectangle {
                    id: board
                    required property var modelData
                    width: column.width
                    height: rows.implicitHeight + 150
                    radius: 26
                    color: boards.look.card
                    border.color: boards.look.line
                    border.width: 2
                    Text {
                        x: 40; y: 34
                        text: board.modelData.title
                        color: boards.look.ink
                        font.family: boards.look.fontFamily
                        font.pixelSize: boards.look.body + 4
                        font.bold: true
                    }
                    Column {
                        id: rows
                        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 110; margins: 24 }
                        Text {
                            visible: board.modelData.rows.length === 0
                            leftPadding: 16
                            text: "No scores yet"
                            color: boards.look.inkDim
                            font.family: boards.look.fontFamily
                            font.pixelSize: boards.look.caption
                        }
                        Repeater {
                            model: board.modelData.rows
                            delegate: Rectangle {
                                required property var modelData
                                required property int index
                                width: rows.width
                                height: 92
                                radius: 16
                                color: modelData.mine ? boards.look.accentSoft : "transparent"
                                Text {
                                    x: 16; anchors.verticalCenter: parent.verticalCenter
                                    width: 80
                                    text: (index + 1) + "."
                                    color: index === 0 ? boards.look.trophy : boards.look.inkDim
                                    font.family: boards.look.fontFamily
                                    font.pixelSize: boards.look.body
                                    font.bold: true
                                }
                                Text {
                                    x: 110; anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 480
                                    elide: Text.ElideRight
                                    text: modelData.account
                                    color: boards.look.ink
                                    font.family: boards.look.fontFamily
                                    font.pixelSize: boards.look.body
                                    font.bold: modelData.mine
                                }
                                Text {
                                    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                                    text: modelData.best
                                    color: boards.look.ink
                                    font.family: boards.look.fontFamily
                                    font.pixelSize: boards.look.body
                                    font.bold: true
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
