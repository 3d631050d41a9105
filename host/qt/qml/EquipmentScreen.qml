import QtQuick
import Brackwyn

ScreenFrame {
    screen: "EQGUI"
    titleKey: "TITLE_EQUIPMENT"
    backgroundName: "eq"
}
