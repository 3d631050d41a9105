import QtQuick
import Brackwyn

ScreenFrame {
    screen: "FightGUI"
    titleKey: "TITLE_FIGHT"
    backgroundName: "fight"
}
