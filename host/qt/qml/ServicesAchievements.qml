import QtQuick
import Brackwyn

// The service's achievements screen: every achievement with the player's progress.
ServicesPage {
    id: achievements
    objectName: "ServicesAchievements"
    visible: Services.screen === "achievements"
    title: "Achievements"
    subtitle: Services.unlockedCount + " of " + Services.achievements.length + " unlocked"

    ListView {
        anchors { fill: parent; margins: 36 }
        spacing: 20
        model: Services.achievements
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            required property var modelData
            width: ListView.view.width
            height: 168
            radius: 26
            color: achievements.look.card
            border.color: achievements.look.line
            border.width: 2

            Rectangle {
                id: badge
                x: 30; anchors.verticalCenter: parent.verticalCenter
                width: 104; height: 104; radius: 52
                color: modelData.unlocked ? achievements.look.trophy : achievements.look.page
                border.color: modelData.unlocked ? "#b07d12" : achievements.look.locked
                border.width: 4
                Text {
                    anchors.centerIn: parent
                    text: modelData.unlocked ? "\u2605" : "\u2606"
                    color: modelData.unlocked ? "white" : achievements.look.locked
                    font.pixelSize: 56
                }
            }
            Text {
                anchors { left: badge.right; leftMargin: 34; right: percentText.left; rightMargin: 20; top: parent.top; topMargin: 30 }
                text: modelData.title
                elide: Text.ElideRight
                color: modelData.unlocked ? achievements.look.ink : achievements.look.inkDim
                font.family: achievements.look.fontFamily
                font.pixelSize: achievements.look.body
                font.bold: modelData.unlocked
            }
            Rectangle {
                anchors { left: badge.right; leftMargin: 34; right: percentText.left; rightMargin: 20; bottom: parent.bottom; bottomMargin: 40 }
                height: 22
                radius: 11
                color: achievements.look.accentSoft
                Rectangle {
                    width: parent.width * Math.min(modelData.percent, 100) / 100
                    height: parent.height
                    radius: parent.radius
                    color: modelData.unlocked ? achievements.look.trophy : achievements.look.accent
                }
            }
            Text {
                id: percentText
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                width: 150
                horizontalAlignment: Text.AlignRight
                text: Math.round(modelData.percent) + "%"
                color: achievements.look.ink
                font.family: achievements.look.fontFamily
                font.pixelSize: achievements.look.body
                font.bold: true
            }
        }
    }
}
