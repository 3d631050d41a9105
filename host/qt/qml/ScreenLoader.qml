import QtQuick
import Brackwyn

// Builds a screen the first time its panel is shown, so start-up stays short.
// A screen too large to keep while hidden is let go once it is hidden.
Loader {
    property string screen: ""
    property bool keptWhenHidden: true
    readonly property var node: Game.node(screen)
    active: node.shown || (keptWhenHidden && status === Loader.Ready)
    asynchronous: false
}
