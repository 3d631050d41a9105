import QtQuick
import Brackwyn

ScreenFrame {
    screen: "InfoGUI"
    titleKey: "TITLE_INFO"
    backgroundName: "info"
}
