import QtQuick
import Brackwyn

ScreenFrame {
    id: quests
    screen: "QuestsGUI"
    titleKey: "TITLE_QUESTS"
    backgroundName: "quests"
    readonly property var taskInfo: node.child("taskInfo")
    readonly property var completed: node.child("completedTasks")

    SectionCard {
        id: taskCard
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 800
        title: Game.tr("TASK_TITLE", Game.languageRevision)

        ItemSlotView {
            id: preview
            objectName: "QuestsGUI/previewItem"
            anchors { left: parent.left; top: parent.top; topMargin: 10 }
            width: 270; height: 270
            node: quests.node.child("previewItem")
        }
        Text {
            objectName: "QuestsGUI/taskInfo"
            anchors { left: preview.right; leftMargin: 34; right: parent.right; top: parent.top; bottom: completedText.top; bottomMargin: 16 }
            text: quests.taskInfo ? quests.taskInfo.richText : ""
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: Theme.fontFamily
            // Follows the text size as far as the card allows; long task names at 130 % shrink to it.
            font.pixelSize: Math.round(44 * Theme.textScale)
            fontSizeMode: Text.Fit
            minimumPixelSize: 32
            lineHeight: 1.15
            style: Text.Outline
            styleColor: "#a0000000"
        }
        Text {
            id: completedText
            objectName: "QuestsGUI/completedTasks"
            anchors { left: parent.left; right: parent.right; bottom: complete.top; bottomMargin: 40 }
            text: quests.completed ? quests.completed.text : ""
            color: Theme.textDim
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
            elide: Text.ElideRight
        }
        GameButton {
            id: complete
            objectName: "QuestsGUI/completeTaskBtn"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 640; height: 150
            node: quests.node.child("completeTaskBtn")
            label: Game.tr("COMPLETE_TASK", Game.languageRevision)
            icon: Game.picture("ui/trophy")
            tone: Theme.goldDark
        }
    }

    SectionCard {
        anchors { left: parent.left; right: parent.right; top: taskCard.bottom; topMargin: 30; bottom: parent.bottom }
        title: Game.tr("RUINS_TITLE", Game.languageRevision)

        Text {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: enter.top; bottomMargin: 30 }
            text: Game.tr("RUINS_DESCRIPTION", Game.languageRevision)
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
            font.family: Theme.fontFamily
            font.pixelSize: Theme.large
            lineHeight: 1.15
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: Theme.small
        }
        GameButton {
            id: enter
            objectName: "QuestsGUI/ruinsBtn"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 640; height: 150
            node: quests.node.child("ruinsBtn")
            label: Game.tr("ENTER_RUINS", Game.languageRevision)
            icon: Game.picture("ui/energy")
            tone: "#2b3f6b"
        }
    }
}
