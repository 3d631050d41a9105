import QtQuick
import Brackwyn

// A full-size screen: its background, title, status bars and back button.
// The screen's own controls go into the body below the bars.
Item {
    id: frame
    property string screen: ""
    property string titleKey: ""
    property string backgroundName: "start"
    property bool showBars: true
    // The start screen's intro slides only its menu in: its background and bars show from the first frame.
    property bool introInPlace: false
    readonly property real introOffset: introInPlace && node ? node.y : 0
    // As the scene builds it: the start screen has no way back.
    property bool withBack: true
    readonly property var node: Game.node(screen)
    readonly property var backNode: node && withBack ? node.child("backBtn") : null
    default property alias content: body.data

    width: 1080
    height: 2160
    x: node ? node.x : 0
    y: node ? node.y - introOffset : 0
    visible: node ? node.shown : false

    Image {
        anchors.fill: parent
        // A hidden screen lets its window-sized picture go (2.3 MB each); the start screen's stays, it is home.
        source: frame.visible || frame.introInPlace ? Game.picture("backgrounds/" + frame.backgroundName) : ""
        sourceSize: Qt.size(540, 1080)
        fillMode: Image.PreserveAspectCrop
        // Rendering the SVG takes longer than the first frame; it is ready before the slide-in ends. The start
        // screen's is part of the first frame.
        asynchronous: !frame.introInPlace
    }

    Item {
        id: header
        transform: Translate { y: frame.introOffset }
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: frame.titleKey !== "" ? 150 : 40
        GameButton {
            id: back
            visible: frame.backNode !== null
            node: frame.backNode
            width: 130; height: 110
            icon: Game.picture("ui/back")
            anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
        }
        // Built only on screens with a title: a hidden text would still load its font.
        Loader {
            active: frame.titleKey !== ""
            anchors.centerIn: parent
            width: parent.width - 340
            sourceComponent: titleText
        }
    }

    Component {
        id: titleText
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Game.tr(frame.titleKey, Game.languageRevision)
            color: Theme.gold
            font.family: Theme.fontFamily
            font.pixelSize: Theme.title
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 40
            style: Text.Outline
            styleColor: "#d0000000"
        }
    }

    StatusBars {
        id: bars
        visible: frame.showBars
        screen: frame.screen
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 30 }
        height: 214
    }

    Item {
        id: body
        transform: Translate { y: frame.introOffset }
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: frame.showBars ? bars.bottom : header.bottom
            leftMargin: 40; rightMargin: 40; topMargin: 30; bottomMargin: 60
        }
    }
}
