import QtQuick

// The game services' own look, apart from the game's: light cards, green accent.
QtObject {
    readonly property color card: "#ffffff"
    readonly property color page: "#f3f5f4"
    readonly property color ink: "#1f2a26"
    readonly property color inkDim: "#5f6b66"
    readonly property color line: "#d9dfdc"
    readonly property color accent: "#0b8a5f"
    readonly property color accentPressed: "#076b49"
    readonly property color accentSoft: "#dff2ea"
    readonly property color locked: "#b8c1bd"
    readonly property color trophy: "#e0a526"
    readonly property color scrim: "#b3000000"
    readonly property string fontFamily: "Noto Sans"
    readonly property int caption: 34
    readonly property int body: 40
    readonly property int heading: 58
}
