import QtQuick
import Brackwyn

// The battle: who is fought, both sides' bars replaying the hits, the whole
// log to scroll through, the coloured result and the auto-fight button.
ScreenFrame {
    id: fight
    screen: "FightGUI"
    titleKey: "TITLE_FIGHT"
    backgroundName: "fight"
    readonly property var versus: node.child("versusText")
    readonly property var log: node.child("battleLog")
    readonly property var summary: node.child("summaryText")
    readonly property var resultBackground: node.child("resultBackground")
    readonly property var autoNode: node.child("autoBtn")
    readonly property var playback: node.child("playback")
    readonly property var skipNode: playback.child("skipBtn")
    readonly property var progress: playback.child("progress")
    readonly property var monsterPicture: node.child("monsterPicture")

    Rectangle {
        id: banner
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 130
        radius: height / 2
        color: "#cc3a1216"
        border.color: Theme.gold
        border.width: 4
        Image {
            id: swords
            source: Game.picture("ui/attack")
            width: 70; height: 70
            sourceSize: Qt.size(70, 70)
            anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
        }
        Text {
            objectName: "FightGUI/versusText"
            anchors { left: swords.right; leftMargin: 24; right: parent.right; rightMargin: 60; top: parent.top; bottom: parent.bottom; margins: 6 }
            text: fight.versus ? fight.versus.text : ""
            color: Theme.parchment
            font.family: Theme.fontFamily
            font.pixelSize: Theme.large
            font.bold: true
            // A long name first shrinks, then takes a second line, so the monster's level is never cut off.
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.caption
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            style: Text.Outline
            styleColor: "#c0000000"
        }
    }

    SectionCard {
        id: sides
        anchors { left: parent.left; right: parent.right; top: banner.bottom; topMargin: 24 }
        height: 400
        padding: 30

        BattleBar {
            id: playerSide
            path: "FightGUI/playback/player"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            nameNode: fight.playback.child("playerName")
            barNode: fight.playback.child("playerBar")
            healthNode: fight.playback.child("playerHealth")
        }
        Image {
            id: portrait
            objectName: "FightGUI/monsterPicture"
            visible: fight.monsterPicture !== null && fight.monsterPicture.sprite !== ""
            source: fight.monsterPicture ? fight.monsterPicture.sprite : ""
            anchors { left: parent.left; bottom: parent.bottom }
            width: 150; height: 150
            sourceSize: Qt.size(150, 150)
            fillMode: Image.PreserveAspectFit
        }
        BattleBar {
            id: monsterSide
            path: "FightGUI/playback/monster"
            anchors { left: portrait.visible ? portrait.right : parent.left; leftMargin: portrait.visible ? 24 : 0; right: parent.right; bottom: parent.bottom }
            fill: Theme.health
            nameNode: fight.playback.child("monsterName")
            barNode: fight.playback.child("monsterBar")
            healthNode: fight.playback.child("monsterHealth")
        }
        // Each step of the replay floats the newest damage of each side.
        Connections {
            target: fight.progress
            function onValueChanged() {
                if (fight.progress.value <= 0) return
                const mine = fight.playback.child("playerHit").text
                const theirs = fight.playback.child("monsterHit").text
                if (mine !== "") playerSide.strike(mine)
                if (theirs !== "") monsterSide.strike(theirs)
            }
        }
    }

    SectionCard {
        id: logCard
        anchors { left: parent.left; right: parent.right; top: sides.bottom; topMargin: 24; bottom: result.top; bottomMargin: 30 }
        padding: 34

        Flickable {
            id: logView
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: logText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: logText
                objectName: "FightGUI/battleLog"
                visible: fight.log !== null && fight.log.shown
                width: logView.width - 20
                text: fight.log ? fight.log.richText : ""
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                lineHeight: 1.2
                // A new battle starts reading from its first line.
                onTextChanged: logView.contentY = 0
            }
        }
        Rectangle {
            visible: logView.contentHeight > logView.height
            anchors.right: parent.right
            anchors.rightMargin: -20
            width: 8
            radius: 4
            color: Theme.gold
            opacity: logView.moving ? 0.9 : 0.4
            height: Math.max(60, logView.height * logView.visibleArea.heightRatio)
            y: logView.visibleArea.yPosition * logView.height
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }

    Rectangle {
        id: result
        objectName: "FightGUI/resultBackground"
        readonly property bool hasText: fight.summary !== null && fight.summary.shown && fight.summary.text !== ""
        anchors { left: parent.left; right: parent.right; bottom: autoButton.top; bottomMargin: 30 }
        height: hasText ? summaryText.implicitHeight + 70 : 0
        visible: hasText
        radius: Theme.radius + 6
        color: fight.resultBackground ? fight.resultBackground.tint : "transparent"
        border.color: Qt.lighter(Qt.rgba(color.r, color.g, color.b, 1), 1.3)
        border.width: 4
        Text {
            id: summaryText
            objectName: "FightGUI/summaryText"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 36 }
            text: fight.summary ? fight.summary.richText : ""
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.large
            font.bold: true
            style: Text.Outline
            styleColor: "#c0000000"
        }
    }

    GameButton {
        id: autoButton
        objectName: "FightGUI/autoBtn"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 640; height: 150
        node: fight.autoNode
        label: Game.tr("AUTO_FIGHT", Game.languageRevision)
        icon: Game.picture("ui/energy")
        tone: Theme.goldDark
        fontSize: Theme.large
    }

    // While the replay runs any tap on the screen skips to its end.
    MouseArea {
        objectName: "FightGUI/playback/skipBtn"
        anchors.fill: parent
        visible: fight.skipNode !== null && fight.skipNode.shown
        onClicked: fight.skipNode.click()
        Text {
            // Inside the log's card, which stays empty until the replay ends.
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: logCard.y + logCard.padding }
            text: Game.tr("PLAYBACK_SKIP", Game.languageRevision)
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
        }
    }
}
