import QtQuick
import Brackwyn

ScreenFrame {
    screen: "SettingsGUI"
    titleKey: "TITLE_SETTINGS"
    backgroundName: "settings"
}
