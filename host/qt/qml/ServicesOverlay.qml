import QtQuick
import Brackwyn

// The game services' own screens, drawn over everything of the game. While a
// page is open the back key closes it; otherwise keys go on to the game.
Item {
    id: overlay
    anchors.fill: parent
    readonly property bool pageOpen: Services.screen !== ""
    readonly property bool promptOpen: Services.promptOpen

    onPageOpenChanged: forceActiveFocus()
    // Keys go back to the game's own handler once the prompt closes.
    onPromptOpenChanged: if (!promptOpen) forceActiveFocus()
    Keys.onPressed: (event) => {
        if (overlay.pageOpen && (event.key === Qt.Key_Escape || event.key === Qt.Key_Back)) {
            Services.closeScreen()
            event.accepted = true
        }
    }

    // The lists and the sign-in prompt are built when they open, so start-up does not pay for them.
    Loader { anchors.fill: parent; active: Services.screen === "achievements"; source: "ServicesAchievements.qml" }
    Loader { anchors.fill: parent; active: Services.screen === "leaderboards"; source: "ServicesLeaderboards.qml" }
    Loader {
        anchors.fill: parent
        active: Services.promptOpen || status === Loader.Ready
        source: "ServicesSignInPrompt.qml"
    }

}
