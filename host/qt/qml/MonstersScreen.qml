import QtQuick
import Brackwyn

ScreenFrame {
    screen: "MonstersGUI"
    titleKey: "TITLE_MONSTERS"
    backgroundName: "monsters"
}
