import QtQuick
import Brackwyn

ScreenFrame {
    screen: "QuestsGUI"
    titleKey: "TITLE_QUESTS"
    backgroundName: "quests"
}
