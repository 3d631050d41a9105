import QtQuick
import Brackwyn

// One monster of the list. The delegate borrows a row from the game's
// recycling list for its index and gives it back when it leaves the view;
// the adapter has bound the row's texts and its tap before QML reads them.
Item {
    id: root
    required property int index
    property var list: null
    property var row: null
    readonly property string nameText: row ? row.child("monsterName").text : ""
    readonly property bool nearest: row !== null && row.child("nearMarker").shown
    objectName: "MonstersGUI/monsterList/" + index
    height: 280

    Component.onCompleted: row = list ? list.acquireRow(index) : null
    Component.onDestruction: if (list && row) list.releaseRow(row)

    // Late monsters carry numbers like "ATK: 1.44G"; each stat keeps a third of the row and shrinks to fit it.
    component Stat: Item {
        id: stat
        property string icon
        property var label
        height: 50
        Image {
            id: statIcon
            source: Game.picture("ui/" + stat.icon)
            width: 46; height: 46
            sourceSize: Qt.size(46, 46)
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            anchors { left: statIcon.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
            text: stat.label ? stat.label.text : ""
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
        }
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: Theme.radius
        border.width: root.nearest ? 7 : 4
        border.color: area.pressed || root.nearest ? Theme.gold : Theme.panelEdge
        scale: area.pressed ? 0.98 : 1.0
        Behavior on scale { NumberAnimation { duration: 80 } }
        gradient: Gradient {
            GradientStop { position: 0.0; color: area.pressed ? Theme.panel : Theme.panelLight }
            GradientStop { position: 1.0; color: area.pressed ? Qt.darker(Theme.panel, 1.3) : Theme.panel }
        }

        Image {
            id: medallion
            objectName: root.objectName + "/monsterPicture"
            anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter }
            width: 150; height: 150
            sourceSize: Qt.size(150, 150)
            source: root.row ? root.row.child("monsterPicture").sprite : ""
            asynchronous: true
        }
        // The monster nearest the player's level, where the list opens.
        Rectangle {
            objectName: root.objectName + "/nearMarker"
            visible: root.nearest
            anchors { horizontalCenter: medallion.horizontalCenter; top: medallion.bottom; topMargin: -18 }
            // No wider than the portrait's column, so a long word shrinks instead of leaving the card.
            width: medallion.width + 24
            height: Math.round(Theme.small * 0.8) + 14
            radius: height / 2
            color: Theme.gold
            border.color: Theme.goldDark
            border.width: 3
            Text {
                id: nearText
                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                text: Game.tr("MONSTER_NEAREST", Game.languageRevision)
                color: "#2a1a04"
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(Theme.small * 0.8)
                font.bold: true
            }
        }

        Text {
            id: name
            objectName: root.objectName + "/monsterName"
            anchors { left: medallion.right; leftMargin: 30; right: level.left; rightMargin: 20; top: parent.top; topMargin: 24 }
            text: root.nameText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.large
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 28
            elide: Text.ElideRight
            style: Text.Raised
            styleColor: "#80000000"
        }
        Rectangle {
            id: level
            anchors { right: parent.right; rightMargin: 26; verticalCenter: name.verticalCenter }
            width: levelText.implicitWidth + 44
            height: 64
            radius: height / 2
            color: "#33e8b954"
            border.color: Theme.goldDark
            border.width: 3
            Text {
                id: levelText
                objectName: root.objectName + "/monsterLevel"
                anchors.centerIn: parent
                text: root.row ? root.row.child("monsterLevel").text : ""
                color: Theme.gold
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                font.bold: true
            }
        }

        Row {
            id: stats
            anchors { left: name.left; right: parent.right; rightMargin: 26; top: name.bottom; topMargin: 12 }
            spacing: 16
            readonly property real statWidth: (width - 2 * spacing) / 3
            Stat { width: stats.statWidth; icon: "health"; label: root.row ? root.row.child("monsterHp") : null }
            Stat { width: stats.statWidth; icon: "attack"; label: root.row ? root.row.child("monsterAttack") : null }
            Stat { width: stats.statWidth; icon: "defence"; label: root.row ? root.row.child("monsterDefence") : null }
        }

        // What a win pays, and how the battle's damage ranges make this fight look for the player now.
        Row {
            id: reward
            anchors { left: name.left; right: parent.right; rightMargin: 26; top: stats.bottom; topMargin: 14 }
            spacing: 16
            readonly property real cellWidth: (width - 2 * spacing) / 3
            Stat { width: reward.cellWidth; icon: "level"; label: root.row ? root.row.child("monsterExp") : null }
            Stat { width: reward.cellWidth; icon: "gold"; label: root.row ? root.row.child("monsterGold") : null }
            Item {
                objectName: root.objectName + "/monsterDanger"
                width: reward.cellWidth; height: 50
                readonly property var word: root.row ? root.row.child("monsterDanger") : null
                Image {
                    id: dangerIcon
                    source: root.row ? root.row.child("dangerIcon").sprite : ""
                    width: 46; height: 46
                    sourceSize: Qt.size(46, 46)
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    anchors { left: dangerIcon.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
                    text: parent.word ? parent.word.text : ""
                    color: parent.word ? parent.word.color : Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 22
                    style: Text.Outline
                    styleColor: "#a0000000"
                }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.row !== null && root.row.interactive
        onClicked: root.row.click()
    }
}
