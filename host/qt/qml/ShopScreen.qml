import QtQuick
import Brackwyn

ScreenFrame {
    id: shop
    screen: "ShopGUI"
    titleKey: "TITLE_SHOP"
    backgroundName: "shop"

    SectionCard {
        id: buyCard
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 930
        title: Game.tr("SHOP_BUY_TITLE", Game.languageRevision)
        SlotGrid {
            anchors.fill: parent
            container: shop.node.child("shopGrid")
            path: "ShopGUI/shopGrid"
        }
    }

    SectionCard {
        anchors { left: parent.left; right: parent.right; top: buyCard.bottom; topMargin: 30; bottom: parent.bottom }
        title: Game.tr("SHOP_SELL_TITLE", Game.languageRevision)
        SlotGrid {
            anchors.fill: parent
            container: shop.node.child("backpack")
            path: "ShopGUI/backpack"
        }
    }
}
