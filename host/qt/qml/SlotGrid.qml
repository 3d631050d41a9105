import QtQuick
import Brackwyn

// The slots of a game container (a backpack or the shop) in rows that
// scroll when they do not fit. Slot items are named "<path>/<index>" for tests.
// A long grid is built a few rows per frame, the rows in view first, so a
// screen's first opening starts its slide at once instead of freezing.
Flickable {
    id: grid
    property var container: null
    property string path: ""
    property real spacing: Theme.slotSpacing
    // The game adds slots one at a time; the grid follows once they are all in.
    property var nodes: []
    function reload() {
        nodes = container ? container.childNodes : []
        if (slotModel.count > nodes.length) slotModel.remove(nodes.length, slotModel.count - nodes.length)
        grow()
    }
    // Rows of delegates, not a count: a changed count would rebuild every delegate it already has.
    readonly property int rowsPerStep: 4
    function grow() {
        const wanted = Math.min(nodes.length, slotModel.count + columns * rowsPerStep)
        while (slotModel.count < wanted) slotModel.append({})
    }
    ListModel { id: slotModel }
    Timer {
        interval: 16
        repeat: true
        running: slotModel.count < grid.nodes.length
        onTriggered: grid.grow()
    }
    onContainerChanged: reload()
    Component.onCompleted: reload()
    Connections {
        target: grid.container
        function onChildrenChanged() { Qt.callLater(grid.reload) }
    }
    readonly property real barRoom: 18
    readonly property real cell: Theme.slotSize
    // From the row's place, not the delegate's: the grid positions a new delegate only after it is made.
    function rowNearView(row) {
        const top = row * (cell + spacing)
        return top + cell >= contentY - cell && top <= contentY + height + cell
    }
    readonly property int columns: Math.max(1, Math.floor((width - barRoom + spacing) / (cell + spacing)))
    clip: true
    contentWidth: width
    contentHeight: slots.height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Grid {
        id: slots
        x: Math.max(0, (grid.width - grid.barRoom - width) / 2)
        columns: grid.columns
        spacing: grid.spacing
        Repeater {
            // Slots that stay keep their delegates when the game rebuilds them.
            model: slotModel
            ItemSlotView {
                objectName: grid.path + "/" + index
                node: grid.nodes[index]
                width: grid.cell
                height: grid.cell
                nearView: grid.rowNearView(Math.floor(index / grid.columns))
            }
        }
    }

    // A thin bar that shows there is more to scroll.
    Rectangle {
        visible: grid.contentHeight > grid.height
        parent: grid
        anchors.right: parent.right
        y: grid.visibleArea.yPosition * grid.height
        width: 8
        height: grid.visibleArea.heightRatio * grid.height
        radius: 4
        color: "#80e8b954"
    }
}
