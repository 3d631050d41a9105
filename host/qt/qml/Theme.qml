pragma Singleton
import QtQuick
import Brackwyn

// The game's palette and type scale, in design units (1080 x 2160).
QtObject {
    readonly property color night: "#0d1220"
    readonly property color panel: "#182238"
    readonly property color panelLight: "#23304d"
    readonly property color panelEdge: "#3a4a6e"
    readonly property color gold: "#e8b954"
    readonly property color goldDark: "#a8792a"
    readonly property color parchment: "#f1e4c3"
    readonly property color text: "#f4efe4"
    readonly property color textDim: "#a9b2c6"
    readonly property color health: "#d94848"
    readonly property color energy: "#3fa7e0"
    readonly property color experience: "#8e6be8"
    readonly property color good: "#47cb50"
    readonly property color bad: "#ff6060"
    readonly property color overlay: "#cc070a12"

    readonly property string fontFamily: Game.fontFamily
    // The player's text size; every size of the scale follows it.
    readonly property real textScale: Game.textScale
    readonly property int caption: Math.round(30 * textScale)
    readonly property int small: Math.round(34 * textScale)
    readonly property int body: Math.round(40 * textScale)
    readonly property int large: Math.round(52 * textScale)
    readonly property int title: Math.round(72 * textScale)
    readonly property int radius: 22
    // Every grid of item slots uses one slot size, so an item looks the same on every screen.
    readonly property int slotSize: 156
    readonly property int slotSpacing: 14
}
