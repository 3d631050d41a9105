import QtQuick
import Brackwyn

ScreenFrame {
    screen: "BlacksmithGUI"
    titleKey: "TITLE_BLACKSMITH"
    backgroundName: "blacksmith"
}
