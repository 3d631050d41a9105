import QtQuick
import QtQuick.Window
import Brackwyn

// The game window: a portrait stage designed at 1080 x 2160, scaled to fit.
Window {
    id: window
    width: 540
    height: 1080
    visible: true
    color: "black"
    title: "Brackwyn RPG"

    Item {
        id: stage
        width: 1080
        height: 2160
        scale: Math.min(window.width / width, window.height / height)
        transformOrigin: Item.TopLeft
        x: (window.width - width * scale) / 2
        y: (window.height - height * scale) / 2
        clip: true
        focus: true

        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                Game.backPressed()
                event.accepted = true
            }
        }

        StartScreen {}
        ScreenLoader { screen: "MonstersGUI"; source: "MonstersScreen.qml" }
        ScreenLoader { screen: "FightGUI"; source: "FightScreen.qml" }
        ScreenLoader { screen: "QuestsGUI"; source: "QuestsScreen.qml" }
        ScreenLoader { screen: "EQGUI"; source: "EquipmentScreen.qml" }
        // The whole catalogue's slots (about 30 MB); the shop builds them a few rows a frame when it opens.
        ScreenLoader { screen: "ShopGUI"; source: "ShopScreen.qml"; keptWhenHidden: false }
        ScreenLoader { screen: "BlacksmithGUI"; source: "BlacksmithScreen.qml" }
        ScreenLoader { screen: "SettingsGUI"; source: "SettingsScreen.qml" }
        ScreenLoader { screen: "ShamanGUI"; source: "ShamanScreen.qml" }
        ScreenLoader { screen: "InfoGUI"; source: "InfoScreen.qml" }
        ScreenLoader { screen: "BackupsGUI"; source: "BackupsScreen.qml" }
        ScreenLoader { screen: "AutoGUI"; source: "AutoOverlay.qml" }
        // The mini-game and the status line stay above the dialog they come with.
        ScreenLoader { screen: "BSMiniGame"; source: "MiniGame.qml"; z: 2 }
        ScreenLoader { screen: "blacksmithStatus"; source: "BlacksmithStatus.qml"; z: 1 }
        // Popups are built when first shown, to keep start-up short.
        ScreenLoader { screen: "DialogPopup"; source: "DialogPopup.qml"; anchors.fill: parent }
        ScreenLoader { screen: "InfoPopup"; source: "InfoPopup.qml"; anchors.fill: parent }
        ScreenLoader { screen: "ExitDialog"; source: "ExitDialog.qml"; anchors.fill: parent }
        // Over everything, taking no taps, built when the first one shows.
        ScreenLoader { screen: "Toast"; source: "Toast.qml"; anchors.fill: parent; z: 3 }
        // A returning player has accepted the terms: their texts are laid out only for a first run.
        ScreenLoader { screen: "TOSPopup"; source: "TermsPopup.qml"; anchors.fill: parent }
        ServicesOverlay {}

        // A drag that starts on a control that moves sideways (a slider) is not a swipe.
        function sidewaysControlAt(x, y) {
            let item = stage
            let p = Qt.point(x, y)
            while (item) {
                if (item.movesSideways === true) return true
                const next = item.childAt(p.x, p.y)
                if (next) p = item.mapToItem(next, p.x, p.y)
                item = next
            }
            return false
        }

        // Watches drags without taking them from the controls, for right swipes.
        PointHandler {
            id: pointer
            property bool tracking: false
            onActiveChanged: {
                if (active) {
                    tracking = !stage.sidewaysControlAt(point.pressPosition.x, point.pressPosition.y)
                    if (tracking) Game.pointerDown(point.pressPosition.x, point.pressPosition.y)
                } else if (tracking) {
                    tracking = false
                    Game.pointerUp(point.position.x, point.position.y)
                }
            }
            onPointChanged: if (active && tracking) Game.pointerMove(point.position.x, point.position.y)
        }
    }
}
