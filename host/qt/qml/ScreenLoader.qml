import QtQuick
import Brackwyn

// Builds a screen the first time its panel is shown, so start-up stays short.
Loader {
    property string screen: ""
    readonly property var node: Game.node(screen)
    active: node.shown || status === Loader.Ready
    asynchronous: false
}
