import QtQuick
import Brackwyn

// The nine equipment slots of a game container (one per item type, in type
// order) laid out like a paper doll. Slot items are named "<path>/<type>".
Grid {
    id: doll
    property var container: null
    property string path: ""
    property real cell: Theme.slotSize
    // Type order is sword, shield, helmet, armor, gloves, legs, boots, necklace, ring.
    readonly property var placement: [7, 2, 8, 0, 3, 1, 4, 5, 6]
    readonly property var slots: container ? container.childNodes : []
    columns: 3
    spacing: 18

    Repeater {
        model: doll.placement
        ItemSlotView {
            objectName: doll.path + "/" + modelData
            node: modelData < doll.slots.length ? doll.slots[modelData] : null
            width: doll.cell
            height: doll.cell
        }
    }
}
