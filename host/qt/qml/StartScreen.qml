import QtQuick
import Brackwyn

ScreenFrame {
    id: start
    screen: "StartMenuGUI"
    backgroundName: "start"
    introInPlace: true
    withBack: false
    readonly property var logo: node.child("Logo")

    // The title types itself in after the intro; its font, a family of its own, loads only then, not for the
    // first frame.
    Loader {
        id: title
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 10 }
        height: 360
        active: start.logo !== null && start.logo.text !== ""
        sourceComponent: Text {
            text: start.logo.text
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Noto Serif"
            font.pixelSize: 150
            font.bold: true
            lineHeight: 0.9
            style: Text.Outline
            styleColor: "#3b2308"
        }
    }

    Grid {
        anchors { top: title.bottom; topMargin: 30; horizontalCenter: parent.horizontalCenter }
        columns: 2
        columnSpacing: 40
        rowSpacing: 36
        // One icon per screen, none shared with the online services' trophy and chart.
        Repeater {
            model: [
                { path: "fightBtn", key: "MENU_FIGHT", icon: "attack" },
                { path: "questsBtn", key: "MENU_QUESTS", icon: "scroll" },
                { path: "eqBtn", key: "MENU_EQUIPMENT", icon: "defence" },
                { path: "shopBtn", key: "MENU_SHOP", icon: "gold" },
                { path: "blacksmithBtn", key: "MENU_BLACKSMITH", icon: "anvil" },
                { path: "shamanBtn", key: "MENU_SHAMAN", icon: "health" },
                { path: "infoBtn", key: "MENU_INFO", icon: "book" },
                { path: "settingsBtn", key: "MENU_SETTINGS", icon: "settings" }
            ]
            GameButton {
                width: 470; height: 150
                node: start.node.child(modelData.path)
                label: Game.tr(modelData.key, Game.languageRevision)
                icon: Game.picture("ui/" + modelData.icon)
            }
        }
    }

    GameButton {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 500; height: 130
        node: start.node.child("exitBtn")
        label: Game.tr("MENU_EXIT", Game.languageRevision)
        icon: Game.picture("ui/door")
        tone: "#4a1f26"
    }
}
