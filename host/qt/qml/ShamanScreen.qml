import QtQuick
import Brackwyn

ScreenFrame {
    screen: "ShamanGUI"
    titleKey: "TITLE_SHAMAN"
    backgroundName: "shaman"
}
