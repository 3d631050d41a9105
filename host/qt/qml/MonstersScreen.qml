import QtQuick
import Brackwyn

// The monster list: a ListView whose delegates borrow their rows from the
// game's recycling list, so the adapter binds each visible row.
ScreenFrame {
    id: monsters
    screen: "MonstersGUI"
    titleKey: "TITLE_MONSTERS"
    backgroundName: "monsters"
    readonly property var list: node.child("monsterList")
    // The game picks the row the list opens at; the view scrolls it to the middle on each visit.
    readonly property int focusRow: list ? list.focusIndex : 0
    function showFocusRow() { if (visible) view.positionViewAtIndex(focusRow, ListView.Center) }
    onVisibleChanged: showFocusRow()
    onFocusRowChanged: showFocusRow()

    Text {
        id: hint
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: Game.tr("MONSTERS_HINT", Game.languageRevision)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.parchment
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        style: Text.Outline
        styleColor: "#c0000000"
    }

    ListView {
        id: view
        objectName: "MonstersGUI/monsterList"
        anchors { left: parent.left; right: parent.right; top: hint.bottom; topMargin: 24; bottom: parent.bottom }
        clip: true
        spacing: 18
        boundsBehavior: Flickable.StopAtBounds
        model: monsters.list ? monsters.list.itemCount : 0
        Component.onCompleted: monsters.showFocusRow()
        delegate: MonsterRow {
            width: view.width
            list: monsters.list
        }
    }

    // Drawn beside the list, not inside it, so it stays put while the rows scroll.
    Rectangle {
        visible: view.contentHeight > view.height
        anchors.right: view.right
        anchors.rightMargin: -24
        width: 8
        radius: 4
        color: Theme.gold
        opacity: view.moving ? 0.9 : 0.35
        height: Math.max(60, view.height * view.visibleArea.heightRatio)
        y: view.y + view.visibleArea.yPosition * view.height
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
