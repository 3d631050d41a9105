import QtQuick
import Brackwyn

ScreenFrame {
    screen: "ShopGUI"
    titleKey: "TITLE_SHOP"
    backgroundName: "shop"
}
